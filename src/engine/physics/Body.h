#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// Moves its object in world space at every fixed step. There is no gravity and no drag.
class Body : public Component {
 public:
  float Mass = 1;
  Vec2 Velocity{0};

  void AddImpulse(Vec2 impulse) { Velocity += impulse / Mass; }
  // Acts for the next fixed step. Ignored while time stands still, so forces cannot pile up in a pause.
  void AddForce(Vec2 force);

 private:
  void FixedUpdate() override;
  void LateUpdate() override;
  void Shift(Vec2 distance);

  Vec2 pendingForce{0};
  // Fixed steps and frames are out of step, so between steps the object is shown this far ahead.
  Vec2 lead{0};
};

}  // namespace glimmora
