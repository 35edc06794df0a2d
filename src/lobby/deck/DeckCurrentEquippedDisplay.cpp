#include "lobby/deck/DeckCurrentEquippedDisplay.h"

#include "framework/audio/ZELKAudioManager.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/Collectible.h"
#include "lobby/deck/LobbyDeckPageManager.h"
#include "rewards/shop/BuyEquipmentSlotPopup.h"

namespace glimmora {

void DeckCurrentEquipmentSlotViewer::Show(int position) {
  const int available = PlayerManager::Deck.AvailableEquipmentSlotCount;
  if (position > available) return SetAsLocked();
  if (position == available) return SetAsPlus(DataManager::Price().EquipmentSlot.GetPrice(position).value().Amount);
  const std::optional<EEquipment> equipped = PlayerManager::Deck.GetEquipped(position);
  equipped ? SetAsOccupiedSlot(*equipped) : SetAsEmptySlot();
}

void DeckCurrentEquipmentSlotViewer::SetAsOccupiedSlot(EEquipment equipment) {
  SetAsEmptySlot();
  const Collectible item = Collectible::Of(equipment);
  Icon->SetEnabled(true);
  Icon->Sprite = item.Picture;
  Back->Sprite = item.Back;
  LevelPlate->SetActive(true);
  Level->Text = item.LevelText();
}

void DeckCurrentEquipmentSlotViewer::SetAsEmptySlot() {
  Icon->SetEnabled(false);
  Back->Sprite = DataManager::Equipment().UnknownBackSprite;
  for (Node part : {LevelPlate, PadLock, Plus}) part->SetActive(false);
}

void DeckCurrentEquipmentSlotViewer::SetAsPlus(int price) {
  SetAsEmptySlot();
  Plus->SetActive(true);
  Price->Text = std::to_string(price);
}

void DeckCurrentEquipmentSlotViewer::SetAsLocked() {
  SetAsEmptySlot();
  PadLock->SetActive(true);
}

void DeckCurrentEquipmentSlotController::Wake() {
  Button->OnClick.Add(this, &DeckCurrentEquipmentSlotController::OnClick);
}

void DeckCurrentEquipmentSlotController::OnClick() {
  if (const auto equipped = PlayerManager::Deck.GetEquipped(Position)) {
    OnClickEquippedEquipmentSlot(*equipped);
  } else if (Position == PlayerManager::Deck.AvailableEquipmentSlotCount) {
    OnClickAddEquipmentSlot();
  }
}

void DeckCurrentEquippedDisplay::Wake() {
  LobbyDeckPageManager::UpdateEquipmentSlots.Add(this, &DeckCurrentEquippedDisplay::UpdateSlots);
  BuyEquipmentSlotPopup::OnSpendRuby.Add(this, &DeckCurrentEquippedDisplay::UpdateSlots);
}

void DeckCurrentEquippedDisplay::UpdateSlots() {
  const std::vector<EEquipment>& equipped = PlayerManager::Deck.EquippedEquipments;
  if (listEquipped && !std::ranges::is_permutation(*listEquipped, equipped))
    ZELKAudioManager::Instance->PlaySFX("DECKINOUT");
  listEquipped = equipped;
  for (Ref<DeckCurrentEquipmentSlotController> slot : Slots) slot->Viewer->Show(slot->Position);
}

}  // namespace glimmora
