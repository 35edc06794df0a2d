#include "lobby/popups/ExchangePopup.h"

#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/Collectible.h"
#include "lobby/deck/DeckCurrentEquippedDisplay.h"
#include "lobby/deck/DeckCurrentSelectedCatsDisplay.h"
#include "rewards/shop/BuyEquipmentSlotPopup.h"

namespace glimmora {

void ExchangePopup::OnPopupInEnd() {
  for (int i = 0; i < std::ssize(ExchangeButtons); ++i) {
    WhileShown(ExchangeButtons[i]->OnClick, [this, i] { OnClickPlace(i); });
  }
  WhileShown(CloseButton->OnClick, &ExchangePopup::Close);
}

void ExchangePopup::Offer(Sprite incoming) {
  Ready->Sprite = incoming;
  Ready->SetActive(true);
  UpdatePlaces();
}

void ExchangePopup::SaveAndClose() {
  PlayerManager::Save();
  Ready->SetActive(false);
  UpdatePlaces();
  Close();
}

void CatExchangePopup::Setup() { Offer(Collectible::Of(BlackBoard::CatToExchange).Picture); }

void CatExchangePopup::UpdatePlaces() {
  for (size_t i = 0; i < SelectedCats.size(); ++i) SelectedCats[i]->Setup(PlayerManager::Deck.SelectedCats[i]);
}

void CatExchangePopup::OnClickPlace(int index) {
  PlayerManager::Deck.ExchangeCat(BlackBoard::CatToExchange, PlayerManager::Deck.SelectedCats[index]);
  SaveAndClose();
}

void EquipmentExchangePopup::Setup() { Offer(Collectible::Of(BlackBoard::EquipmentToExchange).Picture); }

void EquipmentExchangePopup::OnPopupInEnd() {
  ExchangePopup::OnPopupInEnd();
  WhileShown(BuyEquipmentSlotPopup::OnSpendRuby, &EquipmentExchangePopup::UpdatePlaces);
  WhileShown(BuyEquipmentSlotPopup::OnFinishClosePopup, &EquipmentExchangePopup::CheckNewEquipmentSlot);
}

void EquipmentExchangePopup::UpdatePlaces() {
  for (int i = 0; i < std::ssize(EquippedEquipment); ++i) EquippedEquipment[i]->Show(i);
}

// A slot that has just been bought is open but still empty, and does nothing.
void EquipmentExchangePopup::OnClickPlace(int index) {
  if (index >= PlayerManager::Deck.AvailableEquipmentSlotCount) {
    UIEvent::OpenPopup("ADDEQSLOT");
  } else if (const auto equipped = PlayerManager::Deck.GetEquipped(index)) {
    PlayerManager::Deck.ExchangeEquipment(BlackBoard::EquipmentToExchange, *equipped);
    SaveAndClose();
  }
}

void EquipmentExchangePopup::CheckNewEquipmentSlot() {
  if (!PlayerManager::Deck.HasAvailableSlot()) return;
  PlayerManager::Deck.Equip(BlackBoard::EquipmentToExchange);
  SaveAndClose();
}

}  // namespace glimmora
