#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// Turns a horizontal swipe anywhere on the screen into a step to the neighbouring tab.
class LobbySwipeTrigger : public Component {
 public:
  // In screen points, like the positions.
  static float SwipeThresholdDistance();

  void OnBeginSwipe(Vec2 position) { swipeStartPosition = position; }
  void OnEndSwipe(Vec2 position);
  // +1 for a finger that moved right, which brings in the page on the left.
  void Swipe(int direction);

 private:
  void OnDisable() override { swipeStartPosition.reset(); }
  void Update() override;
  void CheckSwipe(Vec2 movement);

  // Set only while the pointer that was pressed there is still down, and nothing has covered the lobby since.
  std::optional<Vec2> swipeStartPosition;
};

}  // namespace glimmora
