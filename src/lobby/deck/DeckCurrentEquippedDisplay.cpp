/*
 * Draws the bar of equipment slots and reports the taps on it. A page event or the purchase of a
 * slot runs UpdateSlots, which compares the deck with the list last shown, plays a sound on a
 * change and puts each slot into one of four states. A slot's controller swaps its tap action
 * along with the state, while the viewer only sets sprites, texts and visible parts. Taps leave
 * through two static events that all slots share.
 */
#include "lobby/deck/DeckCurrentEquippedDisplay.h"

#include "framework/audio/ZELKAudioManager.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/Collectible.h"
#include "lobby/deck/LobbyDeckPageManager.h"
#include "rewards/shop/BuyEquipmentSlotPopup.h"

namespace glimmora {

void DeckCurrentEquipmentSlotViewer::UpdateIcon(Sprite sprite) {
  Icon->SetEnabled(static_cast<bool>(sprite));
  // With no sprite the image keeps its last one, unseen because the line above disables it.
  if (sprite) Icon->Sprite = sprite;
}

void DeckCurrentEquipmentSlotViewer::UpdateLevel(const std::string& text) {
  LevelPlate->SetActive(!text.empty());
  if (!text.empty()) Level->Text = text;
}

void DeckCurrentEquipmentSlotViewer::UpdateBack(Sprite sprite) { Back->Sprite = sprite; }

void DeckCurrentEquipmentSlotViewer::SetState(bool showPadLock, bool showPlus, const std::string& price) {
  const bool plus = !showPadLock && showPlus;
  PadLock->SetActive(showPadLock);
  Plus->SetActive(plus);
  // Written only along with the plus; in the other states the label keeps its last text.
  if (plus) Price->Text = price;
}

void DeckCurrentEquipmentSlotController::Wake() {
  // Bound once, to a method that reads OnClickSlot at the time of the tap, so a change of state
  // needs no new binding.
  Button->OnClick.Add(this, &DeckCurrentEquipmentSlotController::OnClick);
}

void DeckCurrentEquipmentSlotController::OnClick() {
  // Calling an empty std::function throws, and ShowEmpty leaves this one empty.
  if (OnClickSlot) OnClickSlot();
}

void DeckCurrentEquipmentSlotController::SetAsOccupiedSlot(EEquipment equipment, Sprite icon, int level) {
  CurrentEquipment = equipment;
  // The action captures only the slot and reads CurrentEquipment when tapped, so that field must
  // match the item on show.
  OnClickSlot = [this] { OnClickEquipment(); };
  Viewer->UpdateIcon(icon);
  Viewer->UpdateLevel(GlimmoraExtensions::ToLevelString(level));
  Viewer->UpdateBack(DataManager::Equipment().GetBackSprite(PlayerManager::Equipment.IsKnown(equipment), level));
  Viewer->SetState(false, false, "");
}

void DeckCurrentEquipmentSlotController::SetAsEmptySlot() {
  ShowEmpty();
  Viewer->SetState(false, false, "");
}

void DeckCurrentEquipmentSlotController::SetAsPlus(int price) {
  ShowEmpty();
  // Must follow ShowEmpty, which clears the tap action.
  OnClickSlot = [this] { OnClickPlus(); };
  Viewer->SetState(false, true, std::to_string(price));
}

void DeckCurrentEquipmentSlotController::SetAsLocked() {
  ShowEmpty();
  Viewer->SetState(true, false, "");
}

void DeckCurrentEquipmentSlotController::ShowEmpty() {
  // CurrentEquipment keeps its old value, which matters only in the occupied state.
  OnClickSlot = nullptr;
  Viewer->UpdateIcon({});
  Viewer->UpdateLevel("");
  Viewer->UpdateBack(DataManager::Equipment().UnknownBackSprite);
}

void DeckCurrentEquippedDisplay::Wake() {
  LobbyDeckPageManager::UpdateEquipmentSlots.Add(this, &DeckCurrentEquippedDisplay::UpdateSlots);
  BuyEquipmentSlotPopup::OnSpendRuby.Add(this, &DeckCurrentEquippedDisplay::UpdateSlots);
}

void DeckCurrentEquippedDisplay::UpdateSlots() {
  const DeckPlayData& deck = PlayerManager::Deck;
  // A change of order alone is no change.
  if (init && !std::ranges::is_permutation(listEquipped, deck.EquippedEquipments))
    ZELKAudioManager::Instance->PlaySFX("DECKINOUT");
  // Comes after the comparison, which needs the former list. The first display has none to compare
  // with and stays silent.
  UpdateListToCurrent();
  init = true;

  const int available = deck.AvailableEquipmentSlotCount;
  for (int i = 0; i < std::ssize(Slots); ++i) {
    DeckCurrentEquipmentSlotController& slot = *Slots[i];
    // Indexes start at 0, so the one equal to the count is the first slot not yet owned. With 2
    // available of 4, slots 0 and 1 are occupied or empty, 2 is for sale and 3 is locked.
    if (i == available) {
      // Needs a price for the index of the slot on sale, since value() throws without one.
      slot.SetAsPlus(DataManager::Price().EquipmentSlot.GetPrice(i).value().Amount);
    } else if (i > available) {
      slot.SetAsLocked();
    } else if (const std::optional<EEquipment> equipped = deck.GetEquipped(i)) {
      const Collectible item = Collectible::Of(*equipped);
      slot.SetAsOccupiedSlot(*equipped, item.Picture, item.Status.Level);
    } else {
      slot.SetAsEmptySlot();
    }
  }
}

void DeckCurrentEquippedDisplay::UpdateListToCurrent() { listEquipped = PlayerManager::Deck.EquippedEquipments; }

}  // namespace glimmora
