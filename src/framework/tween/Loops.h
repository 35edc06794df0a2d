#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"

// Decorations that run by themselves, without a tweener.
namespace glimmora {

// Scrolls the picture of the image or sprite renderer on its object sideways.
class ShaderOffsetUpdater : public Component {
 public:
  // Picture widths a second.
  float Speed = 1;

 private:
  void Update() override;

  float x = 0;
};

class UIAutoRotater : public Component {
 public:
  // Its own object when unset.
  Node Anchor;
  // Degrees a second, clockwise.
  float RotationSpeed = 60;

 private:
  void OnEnable() override;
  void Update() override;
};

class UILoopRotater : public Component {
 public:
  float Duration = 2;
  AnimationCurve Curve = AnimationCurve::Pulse();
  // Euler degrees.
  Vec3 StartRotation{0}, EndRotation{0};

  // While it is not flying it rests at `StartRotation`.
  void SetFlying(bool flying) { fly = flying; }

 private:
  void Update() override;

  float t = 0;
  bool fly = true;
};

class UILoopScaler : public Component {
 public:
  float LoopDuration = 0.8f;
  AnimationCurve Curve{{0, 0, 0, 0}, {0.5f, 1, 3, -3}, {1, 0, 0, 0}};
  Vec3 StartScale{1}, LoopScale{0.95f, 1.1f, 1};

 private:
  void Update() override;

  float t = 0;
};

}  // namespace glimmora
