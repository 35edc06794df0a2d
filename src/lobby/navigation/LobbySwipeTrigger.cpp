/*
 * Polls the pointer in every update and turns a flat, long enough drag into a change of tab. A
 * press stores its position, the release takes it out again and measures the movement from there,
 * and NaviManager is then asked for the neighbouring tab. While a popup or the fader covers the
 * lobby the stored start is dropped, so a drag that was interrupted this way does not count when
 * it ends.
 */
#include "lobby/navigation/LobbySwipeTrigger.h"

#include "engine/render/Screen.h"
#include "engine/services/Input.h"
#include "framework/ui/ZELKPopupBase.h"
#include "game/flow/FadeManager.h"
#include "lobby/navigation/NaviManager.h"

namespace glimmora {
namespace {

bool IsLobbyCovered() { return ZELKPopupBase::CurrentPopup() || FadeManager::Instance->Fader->IsActiveSelf(); }

}  // namespace

// On a screen 360 points wide the finger has to travel at least 60.
float LobbySwipeTrigger::SwipeThresholdDistance() { return Screen::Size().x / 6; }

void LobbySwipeTrigger::Update() {
  const InputFrame& input = Input::Current();
  switch (IsLobbyCovered() ? EPointerPhase::None : input.Phase) {
    case EPointerPhase::Began: OnBeginSwipe(input.Position); break;
    case EPointerPhase::Held: break;
    case EPointerPhase::Ended: OnEndSwipe(input.Position); break;
    case EPointerPhase::None:
    case EPointerPhase::Cancelled: swipeStartPosition.reset(); break;
  }
}

void LobbySwipeTrigger::OnEndSwipe(Vec2 position) {
  // Taking the start out as it is read means that one press gives at most one swipe, and a release
  // without a stored start does nothing.
  if (const auto start = std::exchange(swipeStartPosition, {})) CheckSwipe(position - *start);
}

void LobbySwipeTrigger::CheckSwipe(Vec2 movement) {
  if (std::abs(movement.x) < std::abs(movement.y) || glm::length(movement) < SwipeThresholdDistance()) return;
  Swipe(movement.x > 0 ? 1 : -1);
}

void LobbySwipeTrigger::Swipe(int direction) {
  const auto tab = NaviManager::TabOfCurrentPage();
  if (!tab) return;
  // A movement to the right (+1) leads to the tab with the next lower value. Beyond Shop or Deck
  // the range check ignores the swipe.
  const auto next = static_cast<ENaviTab>(static_cast<int>(*tab) - direction);
  if (next >= ENaviTab::Shop && next <= ENaviTab::Deck) NaviManager::Instance->OnClickNaviButton(next);
}

}  // namespace glimmora
