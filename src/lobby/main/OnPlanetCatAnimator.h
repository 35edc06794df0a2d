#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"

namespace glimmora {

// The life of one cat on the planet: it breathes, jumps, sometimes somersaults, and now and then turns round.
// Its own object is lifted by the jump and mirrored to turn.
class OnPlanetCatAnimator : public Component {
 public:
  // Both begin and end at 0.
  AnimationCurve JumpHeightCurve, ScaleCurve;
  Ref<ui::Image> Shadow;
  // Stretched toward `ThinScale` during a jump.
  Node ShapeTarget;
  Vec3 ThinScale{1};

  Node IdleTransform;
  // Percent.
  float IdleScaleWeight = 2;
  AnimationCurve IdleXCurve{{0, -1}, {0.5f, 1}, {1, -1}};
  AnimationCurve IdleYCurve{{0, 1}, {0.5f, -1}, {1, 1}};

  // Turned by a somersault.
  Node CatTransform;
  // The chance of a somersault in a jump.
  float rotateRate = 0.25f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine Loop();
  Routine Idle(float delay);
  // `jumpValue` is the share of the highest jump.
  Routine Jump(float jumpValue, float jumpDuration);
  Routine Rotate(float jumpDuration);
  Routine ChangeDirection();
};

}  // namespace glimmora
