/*
 * Works out what a chest can hold from its balance data: the sure gifts, the range of the gift
 * count, and the chance of each kind among the rest. Each kind of sure gift counts as one gift,
 * however many copies it brings.
 */
#include "rewards/shop/ChestContents.h"

#include "rewards/common/RewardItem.h"

namespace glimmora {
namespace {

using Gift = ChestContents::Gift;

// Less than this is what adding up rates in floats leaves over.
constexpr float SmallestChance = 0.00001f;

std::vector<Gift> CopiesOf(const BalanceDataLibrary::RewardCount& count) {
  return {{EShopItem::NormalCat, count.NormalCatCount},
          {EShopItem::RareCat, count.RareCatCount},
          {EShopItem::EpicCat, count.EpicCatCount},
          {EShopItem::LegendCat, count.LegendCatCount},
          {EShopItem::Equipment, count.EquipmentCount}};
}

std::vector<Gift> DrawnGifts(const BalanceDataLibrary::ChestRewardData& chest, int stageNumber) {
  std::vector<Gift> gifts = CopiesOf(chest.RestCount);
  const auto& rubies = chest.RestCount.RubyCount;
  gifts.push_back(rubies.empty() ? Gift{EShopItem::Ruby}
                                 : Gift{EShopItem::Ruby, std::ranges::min(rubies), std::ranges::max(rubies)});
  gifts.push_back({EShopItem::Star, StarsForStage(stageNumber, chest.RestCount.StarWeight)});

  // Each kind in turn takes its rate of what is left, and stars take the rest.
  const auto& rate = chest.RestRate;
  // Paired with `gifts` by index, so the order must stay that of `CopiesOf`, then rubies, then
  // stars.
  const float rates[] = {
      rate.NormalCatRate, rate.RareCatRate, rate.EpicCatRate, rate.LegendCatRate, rate.EquipmentRate, rate.RubyRate, 1};
  float left = 1;
  for (size_t kind = 0; kind < gifts.size(); ++kind) {
    // Rates that add up to more than 1 are cut off: 0.8 and then 0.5 give 0.8 and 0.2, and later
    // kinds get nothing. With 0.6, 0.3 and 0.05, stars keep about 0.05.
    gifts[kind].Chance = std::min(rates[kind], left);
    left -= gifts[kind].Chance;
  }
  // Done after the loop, since removing a kind earlier would shift the pairing with `rates`.
  std::erase_if(gifts, [](const Gift& gift) { return gift.Chance < SmallestChance; });
  return gifts;
}

}  // namespace

ChestContents ChestContents::Of(const BalanceDataLibrary::ChestRewardData& chest, int stageNumber) {
  ChestContents contents{.Sure = CopiesOf(chest.MustCount)};
  std::erase_if(contents.Sure, [](const Gift& gift) { return gift.MinCount <= 0; });
  const int sureGifts = static_cast<int>(contents.Sure.size());
  // A chest never promises fewer gifts than its sure ones: a minimum of 2 with 3 sure kinds gives
  // 3.
  contents.MinGifts = std::max(chest.MinimumDrawCount, sureGifts);
  contents.MaxGifts = std::max(chest.MaximumDrawCount, sureGifts);
  if (contents.MaxGifts > sureGifts) contents.Drawn = DrawnGifts(chest, stageNumber);
  return contents;
}

}  // namespace glimmora
