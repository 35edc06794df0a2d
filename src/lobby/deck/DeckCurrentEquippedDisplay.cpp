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
  PadLock->SetActive(position > available);
  Plus->SetActive(position == available);
  if (position == available)
    Price->Text = std::to_string(DataManager::Price().EquipmentSlot.GetPrice(position).value().Amount);

  const std::optional<EEquipment> equipped = PlayerManager::Deck.GetEquipped(position);
  Icon->SetEnabled(equipped.has_value());
  LevelPlate->SetActive(equipped.has_value());
  if (equipped) {
    const Collectible item = Collectible::Of(*equipped);
    Icon->Sprite = item.Picture;
    Back->Sprite = item.Back;
    Level->Text = item.LevelText();
  } else {
    Back->Sprite = DataManager::Equipment().UnknownBackSprite;
  }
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
