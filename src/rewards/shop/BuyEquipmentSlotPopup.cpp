/*
 * Sells the next equipment slot for rubies. The price is looked up by the number of slots already
 * available, and a number without a price closes the popup.
 */
#include "rewards/shop/BuyEquipmentSlotPopup.h"

#include "engine/services/Log.h"
#include "framework/core/Format.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

bool BuyEquipmentSlotPopup::ShowOffer() {
  const int slot = PlayerManager::Deck.AvailableEquipmentSlotCount;
  if (const auto price = DataManager::Price().EquipmentSlot.GetPrice(slot)) {
    // Only the amount is taken from the price data; the currency is fixed to rubies.
    slotPrice = {ECurrency::Ruby, price->Amount};
    return true;
  }
  Log::Error(Format("Equipment slot {0} has no price.", slot));
  Close();
  return false;
}

void BuyEquipmentSlotPopup::Deliver() {
  PlayerManager::Deck.ExpandEquipmentSlot();
  OnSpendRuby();
}

}  // namespace glimmora
