/*
 * Declares a component that shakes its object with random offsets that fade along a curve.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace glimmora {

// Jolts its object about its place of rest.
class CameraShaker : public Component {
 public:
  // Set this before the object is switched on, since OnEnable moves the object here.
  Vec3 CameraOriginPosition{0};
  AnimationCurve DampenCurve{{0, 1, 0, 0}, {1, 0, -3, 0}};

  void Shake(float horizontalStrength, float verticalStrength, float duration, float delay);

 private:
  void OnEnable() override { Object().SetPosition(CameraOriginPosition); }
  Routine Shaking(Vec2 strength, float duration, float delay);
};

}  // namespace glimmora
