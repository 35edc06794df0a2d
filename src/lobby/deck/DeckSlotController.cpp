/*
 * Handles the cards of the deck page's collection, with shared code for buttons and expansion and
 * a version each for cats and items. Wake ties a card to its taps and to the event that redraws
 * it. Read renews the cached data and row and makes from them the Collectible to be shown.
 */
#include "lobby/deck/DeckSlotController.h"

#include "framework/audio/ZELKAudioManager.h"
#include "framework/ui/UIEvent.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/LobbyDeckPageManager.h"

namespace glimmora {

void DeckSlotController::BindButtons(Event<>& redrawEvent, Action onClickSlot, Action onClickInfo, Action onClickUse) {
  SlotButton->OnClick.Add(this, std::move(onClickSlot));
  // Two buttons share this action, so it is copied here and moved only at its second use.
  BindWhileExpanded(*InfoButton, onClickInfo);
  BindWhileExpanded(*LevelUpButton, std::move(onClickInfo));
  BindWhileExpanded(*UseButton, std::move(onClickUse));
  redrawEvent.Add(this, &DeckSlotController::UpdateSlot);
}

void DeckSlotController::BindWhileExpanded(ui::Button& button, Action action) {
  button.OnClick.Add(this, [this, action = std::move(action)] {
    // The flag is read at the tap, not when binding. Shrink clears it before the tween starts, so
    // the buttons stop answering while the card is still closing.
    if (expanded) action();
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
  // A card disabled while it shrinks has its tween completed, so that it does not come back half
  // open; an expanded one is left alone.
  if (!expanded && Viewer) Viewer->ExpandTween->Complete();
}

void DeckCatSlotController::Wake() {
  using Self = DeckCatSlotController;
  Bind(LobbyDeckPageManager::UpdateCatSlots, &Self::OnClickSlot, &Self::ShowInfo, &Self::UseCat);
}

void DeckCatSlotController::CacheData() {
  GameData = &DataManager::Cat().Get(TargetCat);
  // A copy of the row, which shows later progress only after CacheData has run again; GameData
  // merely points at the fixed data.
  PlayData = *PlayerManager::Cat.GetRow(TargetCat);
}

Collectible DeckCatSlotController::Read() {
  CacheData();
  return Collectible::Of(*GameData, PlayData);
}

// The picker that follows is to stand alone.
void DeckCatSlotController::OnClickUseByPopup() {
  // With a cat of the same type already in the deck, the popups stay open and UseCat runs
  // directly.
  if (!PlayerManager::Deck.GetSelectedCat(TypeOf(TargetCat))) UIEvent::CloseAllPopups();
  UseCat();
}

void DeckEquipmentSlotController::Wake() {
  using Self = DeckEquipmentSlotController;
  Bind(LobbyDeckPageManager::UpdateEquipmentSlots, &Self::OnClick, &Self::OnClickInfoButton, &Self::OnClickUseButton);
}

void DeckEquipmentSlotController::CacheData() {
  GameData = &DataManager::Equipment().Get(TargetEquipment);
  PlayData = *PlayerManager::Equipment.GetRow(TargetEquipment);
}

// The cache is renewed on each read, so a level gained since the last draw shows.
Collectible DeckEquipmentSlotController::Read() {
  CacheData();
  return Collectible::Of(*GameData, PlayData);
}

}  // namespace glimmora
