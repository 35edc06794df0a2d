/*
 * Picks, sizes and credits rewards by their kind, taking stages and balance data from the shared
 * managers.
 */
#include "rewards/common/RewardItem.h"

#include "framework/core/Format.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

RewardItem PickUnlocked(EShopItem kind) {
  const int highestStage = PlayerManager::Stage.HighestStageNumber;
  if (kind == EShopItem::Equipment) return DataManager::Equipment().PickUnlocked(highestStage);
  // Any kind other than equipment is treated as a cat's and must name a tier.
  return DataManager::Cat().PickUnlocked(TierOf(kind), highestStage);
}

int StarsForStage(int stageNumber, float weight) {
  // A weight of 1.5 on a standard reward of 40 gives 60 stars.
  return RoundTo(weight * static_cast<float>(DataManager::Balance().GetStandardRewardStarCount(stageNumber)));
}

void Credit(const RewardItem& item, int count) {
  // A variant equals another only if both type and value match, so at most one of these lines
  // acts, and a blank item credits nothing.
  if (item == RewardItem(ECurrency::Star)) PlayerManager::UpdateStar(count);
  if (item == RewardItem(ECurrency::Ruby)) PlayerManager::UpdateRuby(count);
  if (const auto* cat = std::get_if<ECat>(&item)) PlayerManager::Cat.AddCatCount(*cat, count);
  if (const auto* equipment = std::get_if<EEquipment>(&item))
    PlayerManager::Equipment.AddEquipmenCount(*equipment, count);
}

std::string ToCountString(int count) { return Format("X{0}", count); }

}  // namespace glimmora
