/*
 * Finds what a level-up, an equipment slot, a cat or a chest costs. Most lookups give an empty
 * result where no row fits, while those by tier throw.
 */
#include "game/data/PriceDataLibrary.h"

#include "game/data/TableRows.h"

namespace glimmora {
namespace {

std::optional<Payment> PriceOf(const auto* row) { return row ? std::optional(row->Price) : std::nullopt; }

}  // namespace

std::optional<Payment> LevelUpPriceData::GetPrice(int level) const {
  return PriceOf(FindRow(Prices, &LevelUpPrice::Level, level));
}

LevelUpCost LevelUpTable::GetPriceTuple(int level) const {
  const LevelUpNeed* need = FindRow(Needs, &LevelUpNeed::Level, level);
  const std::optional<Payment> price = Prices.GetPrice(level);
  // A step exists only if both lists have a row for the level; one without the other counts as no
  // next level.
  return need && price ? LevelUpCost{true, need->Need, *price} : LevelUpCost{};
}

// Climbs from level 1 and stops at the first gap: with steps from 1, 2 and 4 it returns 3, and
// with none it returns 1.
int LevelUpTable::HighestLevel() const {
  int level = 1;
  while (GetPriceTuple(level).HasNextLevel) ++level;
  return level;
}

std::optional<Payment> EquipmentSlotUnlockPriceData::GetPrice(int index) const {
  return PriceOf(FindRow(Prices, &SlotPrice::Index, index));
}

Payment DailyShopItemPriceData::GetCatPrice(ETier tier) const {
  return RequiredRow(CatPrices, &CatShopItemPrice::Tier, tier).Price;
}

std::optional<Payment> ChestShopItemPriceData::GetPrice(EChest chest) const {
  return PriceOf(FindRow(Prices, &ChestPrice::Chest, chest));
}

const CatLevelUpPriceData& PriceDataLibrary::GetCatLevelUp(ETier tier) const {
  return RequiredRow(CatLevelUpPriceDB, &CatLevelUpPriceData::Tier, tier);
}

}  // namespace glimmora
