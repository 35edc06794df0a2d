#pragma once

#include "game/data/BalanceDataLibrary.h"

namespace glimmora {

// What a chest can hold, as the player is told it.
struct ChestContents {
  struct Gift {
    EShopItem Kind{};
    int MinCount = 0, MaxCount = MinCount;
    float Chance = 1;
  };

  int MinGifts = 0, MaxGifts = 0;
  std::vector<Gift> Sure;
  // What each of the other gifts may be. The chances add up to 1.
  std::vector<Gift> Drawn;

  static ChestContents Of(const BalanceDataLibrary::ChestRewardData& chest, int stageNumber);
};

}  // namespace glimmora
