/*
 * Draws the daily shop's offers in two steps: a roll over the rates picks the kind, then a second
 * draw sets its amount. Rates are relative weights and needn't add up to 1.
 */
#include "game/data/DisplayRates.h"

#include "framework/core/ListExtensions.h"
#include "game/data/TableRows.h"

namespace glimmora {

int DailyChestItemDisplayRateData::StarItemDisplayRate::GetCount(int lastStarRewardedCount) const {
  // A rate of 0.25 on 130 stars gives 32, raised to `MinCount` if that is more.
  return std::max(MinCount, FloorTo(ListExtensions::Pick(Rates) * static_cast<float>(lastStarRewardedCount)));
}

int DailyChestItemDisplayRateData::RubyItemDisplayRate::GetCount() const { return DrawCount(*this); }

Payment DailyChestItemDisplayRateData::GetAsPayment(int lastStarRewardedCount) const {
  const float starRate = StarShopItemDisplayRate.Rate, total = starRate + RubyShopItemDisplayRate.Rate;
  const float roll = Random::Range(0.0f, total);
  // With rates of 3 and 1, rolls from 3 up to 4 give rubies. A roll equal to the total, as when
  // both rates are 0, gives stars.
  if (starRate <= roll && roll < total) return {ECurrency::Ruby, RubyShopItemDisplayRate.GetCount()};
  return {ECurrency::Star, StarShopItemDisplayRate.GetCount(lastStarRewardedCount)};
}

Sprite DailyChestItemDisplayRateData::GetIcon(ECurrency currency) const {
  switch (currency) {
    case ECurrency::Star: return StarShopItemDisplayRate.Icon;
    case ECurrency::Ruby: return RubyShopItemDisplayRate.Icon;
  }
  return {};
}

int DailyShopItemDisplayRateData::ShopItemDisplayRate::Count() const { return DrawCount(*this); }

std::pair<EShopItem, int> DailyShopItemDisplayRateData::Pick() const {
  const float roll = Random::Range(0.0f, SumOf(DailyShopItemRates, &ShopItemDisplayRate::Rate));
  const ShopItemDisplayRate* row = RowAtRoll(DailyShopItemRates, &ShopItemDisplayRate::Rate, roll);
  // Covers a roll that matches no row; the table must not be empty.
  if (!row) row = &DailyShopItemRates.front();
  return {row->ShopItem, row->Count()};
}

}  // namespace glimmora
