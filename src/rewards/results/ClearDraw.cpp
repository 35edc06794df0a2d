/*
 * Draws the rewards of a won stage from the balance tables. Currency and elite cards share one
 * loop, which draws until three different outcomes are held, and each outcome then becomes an item
 * with an amount. The boss chest is a single roll. Nothing is credited or stored here.
 */
#include "rewards/results/ClearDraw.h"

#include "framework/core/ListExtensions.h"
#include "game/data/DataManager.h"
#include "rewards/results/ClearPageManager.h"

namespace glimmora {
namespace {

using CurrencyReward = BalanceDataLibrary::CurrencyReward;

constexpr size_t CardCount = 3;

// An item, and the count or the table entry that was drawn for it.
using Outcome = std::pair<RewardItem, int>;

std::vector<Outcome> DrawDifferent(Outcome (*draw)()) {
  std::vector<Outcome> held;
  // A repeated outcome is dropped and drawn again, so the loop ends only if the table can yield at
  // least three different ones.
  while (held.size() < CardCount) {
    if (const Outcome outcome = draw(); !ListExtensions::Contains(held, outcome)) held.push_back(outcome);
  }
  return held;
}

const CurrencyReward& RowOf(ECurrency currency) {
  return RequiredRow(DataManager::Balance().ClearCurrencyRewardData, &CurrencyReward::Currency, currency);
}

Outcome DrawCurrency() {
  const std::vector rows{RowOf(ECurrency::Star), RowOf(ECurrency::Ruby)};
  const CurrencyReward* row = RowAtRoll(rows, &CurrencyReward::HitRate, Random::Value());
  if (!row) return {};
  // The index of an entry is drawn, not its value, so two star cards count as different when their
  // entries differ.
  return {row->Currency, Random::Range(0, static_cast<int>(row->RandomValues.size()))};
}

Outcome DrawCopies() {
  const auto& rows = DataManager::Balance().ClearCatRewardData;
  const auto* hit = RowAtRoll(rows, &BalanceDataLibrary::CatReward::HitRate, Random::Value());
  // The rates total 1, give or take their rounding.
  const auto& row = hit ? *hit : rows.back();
  // A row names a kind of item, not the item itself: equipment is picked from what is unlocked,
  // and other kinds stand for a tier of cats.
  const RewardItem item =
      row.Item == EShopItem::Equipment ? PickUnlocked(row.Item) : RewardItem(ClearPageManager::RandomCat(row.Item));
  return {item, DrawCount(row)};
}

}  // namespace

std::vector<RewardContent> DealCurrencyCards(int clearedStage) {
  std::vector<RewardContent> cards;
  for (const auto& [item, entry] : DrawDifferent(DrawCurrency)) {
    const auto* currency = std::get_if<ECurrency>(&item);
    const float value = currency ? RowOf(*currency).RandomValues[entry] : 0;
    cards.push_back({item, item == RewardItem(ECurrency::Star) ? StarsForStage(clearedStage, value) : RoundTo(value)});
  }
  return cards;
}

std::vector<RewardContent> DealEliteCards() {
  std::vector<RewardContent> cards;
  for (const auto& [item, count] : DrawDifferent(DrawCopies)) cards.push_back({item, count});
  return cards;
}

std::optional<EChest> DrawBossChest() {
  const auto* row = RowAtRoll(DataManager::Balance().ClearBossRewardData, &BalanceDataLibrary::BossChestReward::HitRate,
                              Random::Value());
  return row ? std::optional(row->Chest) : std::nullopt;
}

}  // namespace glimmora
