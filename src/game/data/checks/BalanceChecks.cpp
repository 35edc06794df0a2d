/*
 * Checks the balance table group by group, with `Check` at the end calling a helper for the larger
 * ones. Each value goes to `TableCheck` together with its member's name, so that a fault can be
 * placed. Many of the conditions keep later draws possible: chances that add up, ranges the right
 * way round and enough different cards for a deal to end.
 */
#include <set>

#include "game/data/checks/TableCheck.h"

namespace glimmora {
namespace {

using Balance = BalanceDataLibrary;

constexpr int ClearCardCount = 3;
// Chances that total 1 on paper may miss it by this much as floats.
constexpr float RateTolerance = 1e-5f;

void CheckLinks(const TableCheck& table, const Balance& balance) {
  // Paws alone make no link.
  table.Between("PawPuzzleSpawnPercentage", balance.PawPuzzleSpawnPercentage, 0, 99);

  // Starts at the largest int so that the first row has nothing to stay below in practice. After
  // it the minimums must fall strictly: 9, 7, 5 passes and 9, 9 fails.
  int previous = std::numeric_limits<int>::max();
  table.Rows("LinkedLengthSpecial", balance.LinkedLengthSpecial, [&](const TableCheck& row, const auto& special) {
    row.That(special.Minimum < previous, "Minimum", "must be below that of the row before");
    previous = special.Minimum;
  });

  table.AtLeast("LinkLengthWeight.EachStepCount", balance.LinkLengthWeight.EachStepCount, 1);
  table.AtLeast("LinkLengthWeight.Weight", balance.LinkLengthWeight.Weight, 0);
  table.AtLeast("ComboWeight", balance.ComboWeight, 0);
}

void CheckChest(const TableCheck& row, const Balance::ChestRewardData& chest) {
  row.AtLeast("MinimumDrawCount", chest.MinimumDrawCount, 1);
  // The smallest count is the floor of the largest, so a reversed pair fails here.
  row.Between("MaximumDrawCount", chest.MaximumDrawCount, chest.MinimumDrawCount, chest.MostGifts);

  const Balance::RewardCount &must = chest.MustCount, &rest = chest.RestCount;
  const Balance::RestRewardRate& rates = chest.RestRate;
  // Lines up each kind's guaranteed count, its chance and the amount a chance gives, so that one
  // loop checks them all. Rubies stay outside: their amount is a list of choices, not one number.
  const struct {
    EShopItem Item;
    int Must;
    float Rate;
    int Rest;
  } kinds[] = {
      {EShopItem::NormalCat, must.NormalCatCount, rates.NormalCatRate, rest.NormalCatCount},
      {EShopItem::RareCat, must.RareCatCount, rates.RareCatRate, rest.RareCatCount},
      {EShopItem::EpicCat, must.EpicCatCount, rates.EpicCatRate, rest.EpicCatCount},
      {EShopItem::LegendCat, must.LegendCatCount, rates.LegendCatRate, rest.LegendCatCount},
      {EShopItem::Equipment, must.EquipmentCount, rates.EquipmentRate, rest.EquipmentCount},
  };
  // The ruby's rate goes in first, since the loop below does not meet it.
  float total = rates.RubyRate;
  for (const auto& kind : kinds) {
    const std::string name = ToString(kind.Item);
    row.AtLeast("RestRate." + name + "Rate", kind.Rate, 0);
    // A kind needs something to draw if it is guaranteed or can be rolled. One that is neither may
    // have an empty pool.
    if (kind.Must > 0 || kind.Rate > 0) row.Drawable("", kind.Item);
    // The amount matters only for a kind that can be rolled, so a rate of 0 may go with an amount
    // of 0.
    if (kind.Rate > 0) row.Positive("RestCount." + name + "Count", kind.Rest);
    total += kind.Rate;
  }
  row.AtLeast("RestRate.RubyRate", rates.RubyRate, 0);
  // Unlike hit rates, these may total less than 1: 0.7 passes and leaves 0.3 that no listed rate
  // claims.
  row.That(total <= 1 + RateTolerance, "RestRate", "the rates total more than 1");
  if (rates.RubyRate > 0) row.Choices("RestCount.RubyCount", rest.RubyCount);
  row.Positive("RestCount.StarWeight", rest.StarWeight);
}

// Each rate is checked by itself as well as in the total, because -0.5 and 1.5 would also add up
// to 1. An empty list totals 0 and so fails.
template <class Row>
void CheckHitRates(const TableCheck& table, const std::string& member, const std::vector<Row>& rows) {
  table.Rows(member, rows, [](const TableCheck& row, const Row& reward) { row.AtLeast("HitRate", reward.HitRate, 0); });
  table.That(std::abs(SumOf(rows, &Row::HitRate) - 1) <= RateTolerance, member, "the hit rates must total 1");
}

// Dealing goes on until it holds three different cards, so with fewer it would never end.
void CheckDeal(const TableCheck& table, const std::string& member, size_t differentCards) {
  table.That(differentCards >= ClearCardCount, member, "three different cards cannot be dealt");
}

void CheckCurrencyCards(const TableCheck& table, const std::vector<Balance::CurrencyReward>& rewards) {
  const std::string member = "ClearCurrencyRewardData";
  size_t cards = 0;
  table.Complete(member, rewards, &Balance::CurrencyReward::Currency, [&](const TableCheck& row, const auto& reward) {
    row.Choices("RandomValues", reward.RandomValues);
    // Each value makes a card of its own, so a currency with three values adds three. One with a
    // hit rate of 0 is never rolled and adds none.
    if (reward.HitRate > 0) cards += reward.RandomValues.size();
  });
  CheckHitRates(table, member, rewards);
  CheckDeal(table, member, cards);
}

void CheckEliteCards(const TableCheck& table, const std::vector<Balance::CatReward>& rewards) {
  const std::string member = "ClearCatRewardData";
  // The pairs of item and count seen so far, so that rows which overlap do not count the same card
  // twice.
  std::set<std::pair<EShopItem, int>> offers;
  size_t cards = 0;
  table.Rows(member, rewards, [&](const TableCheck& row, const Balance::CatReward& reward) {
    row.CountRange(reward.MinCount, reward.MaxCount);
    // A row that cannot be rolled adds no cards, though its count range has been checked all the
    // same.
    if (reward.HitRate <= 0) return;
    const int candidates = row.Drawable("Item", reward.Item);
    for (int count = reward.MinCount; count <= reward.MaxCount; ++count) {
      // With four candidates, a row of 2 to 3 copies adds 4 + 4 = 8 cards. A second row of that
      // item with 3 to 4 copies then adds only 4, for the count of 4.
      if (offers.emplace(reward.Item, count).second) cards += candidates;
    }
  });
  CheckHitRates(table, member, rewards);
  CheckDeal(table, member, cards);
}

}  // namespace

void Check(const TableCheck& table, const BalanceDataLibrary& balance) {
  CheckLinks(table, balance);
  table.AtLeast("BossHPMultiplier", balance.BossHPMultiplier, 1);

  table.Positive("MinimumStandardStarRewardCount", balance.MinimumStandardStarRewardCount);
  table.AtLeast("RaiseStarCountPerStage", balance.RaiseStarCountPerStage, 0);
  table.AtLeast("MaximumStandardStarRewardCount", balance.MaximumStandardStarRewardCount,
                balance.MinimumStandardStarRewardCount);
  table.Choices("KeyCountToOpenRoyalChest", balance.KeyCountToOpenRoyalChest);
  table.Complete("ChestValues", balance.ChestValues, &Balance::ChestRewardData::ChestType, CheckChest);

  // The first two lists must also offer enough different cards for a deal; of the boss's list only
  // the rates are checked.
  CheckCurrencyCards(table, balance.ClearCurrencyRewardData);
  CheckEliteCards(table, balance.ClearCatRewardData);
  CheckHitRates(table, "ClearBossRewardData", balance.ClearBossRewardData);

  table.Choices("RandomizedRewardRatesOnFailed", balance.RandomizedRewardRatesOnFailed);
  table.AtLeast("MinBuffPercent", balance.MinBuffPercent, 0);
  table.AtLeast("MaxBuffPercent", balance.MaxBuffPercent, balance.MinBuffPercent);
}

}  // namespace glimmora
