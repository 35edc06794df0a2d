#include "lobby/deck/DeckSlotController.h"

#include "framework/audio/ZELKAudioManager.h"
#include "framework/ui/UIEvent.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/LobbyDeckPageManager.h"

namespace glimmora {

void DeckSlotController::Bind(Event<>& redrawEvent) {
  SlotButton->OnClick.Add(this, &DeckSlotController::OnClickSlot);
  BindWhileExpanded(*InfoButton, &DeckSlotController::ShowInfo);
  BindWhileExpanded(*LevelUpButton, &DeckSlotController::ShowInfo);
  BindWhileExpanded(*UseButton, &DeckSlotController::Use);
  redrawEvent.Add(this, &DeckSlotController::UpdateSlot);
}

void DeckSlotController::BindWhileExpanded(ui::Button& button, void (DeckSlotController::*action)()) {
  button.OnClick.Add(this, [this, action] {
    if (expanded) (this->*action)();
  });
}

void DeckSlotController::Expand() {
  expanded = true;
  ZELKAudioManager::Instance->PlaySFX(ExpandSoundClip);
  Viewer->ExpandTween->TweenForward(false);
}

void DeckSlotController::Shrink(bool instantly) {
  expanded = false;
  Viewer->ExpandTween->TweenReverse(instantly);
}

void DeckSlotController::OnDisable() {
  if (!expanded && Viewer) Viewer->ExpandTween->Complete();
}

void DeckCatSlotController::Wake() { Bind(LobbyDeckPageManager::UpdateCatSlots); }

// The picker that follows is to stand alone.
void DeckCatSlotController::OnClickUseByPopup() {
  if (!PlayerManager::Deck.GetSelectedCat(TypeOf(TargetCat))) UIEvent::CloseAllPopups();
  Use();
}

void DeckEquipmentSlotController::Wake() { Bind(LobbyDeckPageManager::UpdateEquipmentSlots); }

}  // namespace glimmora
