#pragma once

#include <optional>
#include <vector>

#include "rewards/common/RewardItem.h"

namespace glimmora {

struct RewardContent {
  RewardItem Content;
  int Amount = 0;
  // Taken as the player's pick, or for an ad.
  bool Flipped = false, AdWatched = false;

  bool IsTaken() const { return Flipped || AdWatched; }
};

// Both deal three cards, each from a different outcome of its table.
std::vector<RewardContent> DealCurrencyCards(int clearedStage);
std::vector<RewardContent> DealEliteCards();

// Empty for a draw that no row covers.
std::optional<EChest> DrawBossChest();

}  // namespace glimmora
