#include "game/progress/DailyShopSetupData.h"

namespace glimmora {
namespace {

// Far above any draw, and low enough for an amount to be doubled or multiplied by a price.
constexpr int CurrencyLimit = 1'000'000, CopyLimit = 1'000;

template <class E>
bool Offers(const DailyShopItemSetupData& item, const char* type, int limit) {
  return item.ItemType == type && ParseEnum<E>(item.ParseName) && item.Amount >= 1 && item.Amount <= limit;
}

}  // namespace

bool DailyShopSetupData::IsWellFormed() const {
  using Offer = DailyShopItemSetupData;
  if (!Offers<ECurrency>(Free, Offer::CurrencyType, CurrencyLimit) || Item.size() != SlotCount) return false;
  for (int slot = 0; slot < SlotCount; ++slot) {
    const Offer& item = Item[slot];
    const bool sellable =
        Offers<ECat>(item, Offer::CatType, CopyLimit) || Offers<EEquipment>(item, Offer::EquipmentType, CopyLimit);
    if (!sellable || item.Index != slot) return false;
  }
  return true;
}

}  // namespace glimmora
