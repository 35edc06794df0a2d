/*
 * Turns a chest's balance data into the gifts of one opening. Kinds with a guaranteed count are
 * drawn first, one gift each, weighted rolls then fill the list up to a random total, and a
 * shuffle hides which were guaranteed. Nothing is credited here, so a draw leaves the player's
 * progress as it was.
 */
#include "rewards/chests/ChestDraw.h"

#include "framework/core/ListExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/chests/GachaPageManager.h"

namespace glimmora {
namespace {

using ChestRewardData = BalanceDataLibrary::ChestRewardData;
using RewardCount = BalanceDataLibrary::RewardCount;

// The number of copies in a gift of cats or equipment.
int CopiesOf(EShopItem kind, const RewardCount& counts) {
  switch (kind) {
    case EShopItem::NormalCat: return counts.NormalCatCount;
    case EShopItem::RareCat: return counts.RareCatCount;
    case EShopItem::EpicCat: return counts.EpicCatCount;
    case EShopItem::LegendCat: return counts.LegendCatCount;
    default: return counts.EquipmentCount;
  }
}

EShopItem GetRandomReward(const BalanceDataLibrary::RestRewardRate& rates) {
  struct Chance {
    EShopItem Kind;
    float Rate;
  };
  const std::vector<Chance> chances{
      {EShopItem::NormalCat, rates.NormalCatRate}, {EShopItem::RareCat, rates.RareCatRate},
      {EShopItem::EpicCat, rates.EpicCatRate},     {EShopItem::LegendCat, rates.LegendCatRate},
      {EShopItem::Equipment, rates.EquipmentRate}, {EShopItem::Ruby, rates.RubyRate}};
  const Chance* hit = RowAtRoll(chances, &Chance::Rate, Random::Value());
  // Stars have no row of their own: they are the answer when the roll hits none of the six.
  return hit ? hit->Kind : EShopItem::Star;
}

GiftData DrawGift(EShopItem kind, const RewardCount& counts) {
  // Stars are scaled by the stage being played, while cats and equipment below are picked by the
  // highest stage reached.
  if (kind == EShopItem::Star)
    return {ECurrency::Star, StarsForStage(PlayerManager::Stage.CurrentStageNumber, counts.StarWeight)};
  if (kind == EShopItem::Ruby) return {ECurrency::Ruby, ListExtensions::Pick(counts.RubyCount)};

  if (kind == EShopItem::Equipment) return {GachaPageManager::RandomEquipment(), counts.EquipmentCount};
  const ECat cat = GachaPageManager::RandomCat(TierOf(kind));
  // A lower tier stands in while no legend is unlocked, and gets no spin.
  return {cat, CopiesOf(kind, counts), DataManager::Cat().Get(cat).Tier == ETier::Legend};
}

}  // namespace

std::vector<GiftData> DrawGifts(const ChestRewardData& chest) {
  // The upper bound is exclusive, hence the + 1: limits of 3 and 5 give 3, 4 or 5 gifts.
  const int count = Random::Range(chest.MinimumDrawCount, chest.MaximumDrawCount + 1);
  std::vector<GiftData> drawn;
  for (const EShopItem kind :
       {EShopItem::NormalCat, EShopItem::RareCat, EShopItem::EpicCat, EShopItem::LegendCat, EShopItem::Equipment}) {
    // A guaranteed count is the number of copies inside one gift: 20 normal cats make one gift of
    // 20. These gifts are added whatever the total, so four guaranteed kinds with a total of 3
    // still give four gifts, and no roll follows.
    if (CopiesOf(kind, chest.MustCount) > 0) drawn.push_back(DrawGift(kind, chest.MustCount));
  }
  while (std::ssize(drawn) < count) drawn.push_back(DrawGift(GetRandomReward(chest.RestRate), chest.RestCount));

  // Each pick also takes its gift out of the drawn list, which is what ends the loop.
  std::vector<GiftData> shuffled;
  while (!drawn.empty()) shuffled.push_back(ListExtensions::Pick(drawn, true));
  return shuffled;
}

}  // namespace glimmora
