#pragma once

#include "game/data/BalanceDataLibrary.h"
#include "rewards/common/RewardItem.h"

namespace glimmora {

struct GiftData {
  RewardItem Reward;
  int Count = 0;
  // Revealed with the legend spin.
  bool Legend = false;
  // A cat or an item that the player did not own before this gift.
  bool isNew = false;
};

// A chest's gifts for the player's present stage, in the order in which they are revealed.
std::vector<GiftData> DrawGifts(const BalanceDataLibrary::ChestRewardData& chest);

}  // namespace glimmora
