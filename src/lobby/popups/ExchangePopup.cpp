/*
 * Lets the player put a chosen cat or item into a place of the deck that is already taken. The
 * choice arrives through BlackBoard, Setup shows it beside the current deck, and the buttons are
 * bound once the popup has come in. A tap changes the deck first, and then the shared last step
 * saves, redraws and closes. The equipment popup has a second way to the same end: buying a slot
 * and filling it directly.
 */
#include "lobby/popups/ExchangePopup.h"

#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/Collectible.h"
#include "lobby/deck/DeckCurrentSelectedCatsDisplay.h"
#include "lobby/deck/LobbyDeckPageManager.h"
#include "rewards/shop/BuyEquipmentSlotPopup.h"

namespace glimmora {

void ExchangePopup::BindButtons(std::function<void(int)> onClickPlace) {
  for (int i = 0; i < std::ssize(ExchangeButtons); ++i) {
    // The handler keeps its own copies of the callback and the index, since it runs long after
    // this loop has ended.
    WhileShown(ExchangeButtons[i]->OnClick, [onClickPlace, i] { onClickPlace(i); });
  }
  WhileShown(CloseButton->OnClick, &ExchangePopup::Close);
}

void ExchangePopup::Offer(ui::Image& ready, Sprite incoming) {
  ready.Sprite = incoming;
  ready.SetActive(true);
}

// The deck must already be changed when this is called, because it is saved first and then drawn
// again from the new state.
void ExchangePopup::SaveAndClose(ui::Image& ready, const std::function<void()>& update) {
  PlayerManager::Save();
  ready.SetActive(false);
  update();
  Close();
}

void CatExchangePopup::Setup() {
  Offer(*ReadyCat, Collectible::Of(BlackBoard::CatToExchange).Picture);
  UpdateCats();
}

// Its levels are drawn again with the deck's slots, as those of the info popups are.
void CatExchangePopup::OnPopupInEnd() {
  BindButtons([this](int index) { OnClickCat(index); });
  WhileShown(LobbyDeckPageManager::UpdateCatSlots, &CatExchangePopup::UpdateCats);
}

void CatExchangePopup::UpdateCats() {
  for (size_t i = 0; i < SelectedCats.size(); ++i) SelectedCats[i]->Setup(PlayerManager::Deck.SelectedCats[i]);
}

void CatExchangePopup::OnClickCat(int index) {
  // The cat that now holds the tapped place is looked up at the moment of the tap, so the exchange
  // goes by the deck as it is then.
  PlayerManager::Deck.ExchangeCat(BlackBoard::CatToExchange, PlayerManager::Deck.SelectedCats[index]);
  SaveAndClose(*ReadyCat, [this] { UpdateCats(); });
}

void EquipmentExchangePopup::Setup() {
  Offer(*ReadyEquipment, Collectible::Of(BlackBoard::EquipmentToExchange).Picture);
  UpdateEquipment();
}

void EquipmentExchangePopup::OnPopupInEnd() {
  BindButtons([this](int index) { OnClickSlot(index); });
  for (Event<>* redraw : {&LobbyDeckPageManager::UpdateEquipmentSlots, &BuyEquipmentSlotPopup::OnSpendRuby}) {
    WhileShown(*redraw, &EquipmentExchangePopup::UpdateEquipment);
  }
  // The new slot is filled only after the purchase popup has finished closing, while the redraw
  // above already follows the spending of rubies.
  WhileShown(BuyEquipmentSlotPopup::OnFinishClosePopup, &EquipmentExchangePopup::CheckNewEquipmentSlot);
}

void EquipmentExchangePopup::UpdateEquipment() {
  // All marks are cleared first, because the number of open slots may have grown since the last
  // drawing. With neither 2 nor 3 slots open, they stay hidden.
  for (Node mark : Plus) mark->SetActive(false);
  Padlock->SetActive(false);
  for (int i = 0; i < std::ssize(EquippedEquipment); ++i) {
    const std::optional<EEquipment> equipped = PlayerManager::Deck.GetEquipped(i);
    // An empty slot hides its picture and level plate but keeps its frame, which then shows the
    // unknown back.
    EquippedEquipment[i]->SetEnabled(equipped.has_value());
    EquippedEquipmentLevel[i]->Object().Parent()->SetActive(equipped.has_value());
    if (equipped) {
      const Collectible item = Collectible::Of(*equipped);
      EquippedEquipment[i]->Sprite = item.Picture;
      EquippedEquipmentSlotFrame[i]->Sprite = item.Back;
      EquippedEquipmentLevel[i]->Text = item.LevelText();
    } else {
      EquippedEquipmentSlotFrame[i]->Sprite = DataManager::Equipment().UnknownBackSprite;
    }
  }
  // Only the first slot that is not open is for sale; the one after it is locked.
  const int available = PlayerManager::Deck.AvailableEquipmentSlotCount;
  // Slots count from 0, so the number of open slots is also the index of the next one for sale.
  // With 2 open, slot 2 gets the first mark and slot 3 the padlock; with 3 open, slot 3 gets the
  // second mark.
  if (available == 3) {
    OfferSlot(3, 1);
  } else if (available == 2) {
    OfferSlot(2, 0);
    Padlock->SetActive(true);
  }
}

void EquipmentExchangePopup::OfferSlot(int slot, int mark) {
  Plus[mark]->SetActive(true);
  Price[mark]->Text = std::to_string(DataManager::Price().EquipmentSlot.GetPrice(slot).value().Amount);
}

// A slot that has just been bought is open but still empty, and does nothing.
void EquipmentExchangePopup::OnClickSlot(int index) {
  // Slots that are not open are sorted out first, so the deck is asked only about open ones.
  if (index >= PlayerManager::Deck.AvailableEquipmentSlotCount) {
    UIEvent::OpenPopup("ADDEQSLOT");
  } else if (const auto equipped = PlayerManager::Deck.GetEquipped(index)) {
    PlayerManager::Deck.ExchangeEquipment(BlackBoard::EquipmentToExchange, *equipped);
    SaveAndClose(*ReadyEquipment, [this] { UpdateEquipment(); });
  }
}

void EquipmentExchangePopup::CheckNewEquipmentSlot() {
  // If no slot is available after the purchase popup closes, the item stays on offer and this
  // popup remains open.
  if (!PlayerManager::Deck.HasAvailableSlot()) return;
  PlayerManager::Deck.Equip(BlackBoard::EquipmentToExchange);
  SaveAndClose(*ReadyEquipment, [this] { UpdateEquipment(); });
}

}  // namespace glimmora
