#pragma once

#include "rewards/results/RoyalChestKeyProgressDisplay.h"

namespace glimmora {

// Marks the key's picture that flies.
class FlyingRoyalKey : public Component {};

// A key's seat on a card, and its flight from there to the bar.
class RoyalKeyHolder : public Component {
 public:
  Ref<RoyalChestKeyProgressDisplay> Display;
  Node Holder;
  Ref<FlyingRoyalKey> FlyingKey;
  // In world units.
  Vec3 JumpHeight{0};
  int KeyCount = 1;

  void Show();
  void Hide();
  void Snap();
  bool IsFlying() const { return flight.IsRunning(); }

 private:
  Routine Fly();

  RoutineHandle flight;
};

}  // namespace glimmora
