/*
 * Answers balance questions from the table's numbers: damage factors for links and combos, star
 * rewards and chest costs. The reward for a failed stage is the standard one, scaled by a randomly
 * picked rate.
 */
#include "game/data/BalanceDataLibrary.h"

#include "engine/math/Math.h"
#include "framework/core/ListExtensions.h"
#include "game/data/TableRows.h"

namespace glimmora {

std::optional<ESpecialPuzzleType> BalanceDataLibrary::GetSpecialPuzzleType(int linkedLength) const {
  // The first match wins, so the longest-first order is what gives a long link its best piece.
  for (const auto& row : LinkedLengthSpecial) {
    if (row.Minimum <= linkedLength) return row.SpecialPuzzleType;
  }
  return std::nullopt;
}

float BalanceDataLibrary::GetLinkCountWeight(int linkedLength) const {
  const auto& [minimum, eachStepCount, weight] = LinkLengthWeight;
  if (linkedLength < minimum) return 1;
  // The minimum itself earns a step: with a minimum of 5 and steps of 2, lengths 5 and 6 earn one,
  // 7 two. `EachStepCount` must not be 0.
  const int steps = (linkedLength - minimum) / eachStepCount + 1;
  return 1 + weight * static_cast<float>(steps);
}

float BalanceDataLibrary::GetComboWeight(int comboCount) const {
  return 1 + ComboWeight * static_cast<float>(comboCount - 1);
}

int BalanceDataLibrary::GetStandardRewardStarCount(int stageNumber) const {
  // With the default values, stage 1 gives 100, stage 11 gives 300, and stage 46 reaches the cap
  // of 1000.
  const int raise = SaturatingMultiply(RaiseStarCountPerStage, stageNumber - 1);
  return std::min(MaximumStandardStarRewardCount, SaturatingAdd(MinimumStandardStarRewardCount, raise));
}

int BalanceDataLibrary::GetRewardStarCountByStageOnFailed(int stageNumber) const {
  const float rate = ListExtensions::Pick(RandomizedRewardRatesOnFailed);
  return RoundTo(rate * static_cast<float>(GetStandardRewardStarCount(stageNumber)));
}

int BalanceDataLibrary::GetKeyNeedsToOpenRoyalChest(int royalOpenCount) const {
  const int last = static_cast<int>(KeyCountToOpenRoyalChest.size()) - 1;
  // The clamp needs at least one entry in the list.
  return KeyCountToOpenRoyalChest[std::clamp(royalOpenCount, 0, last)];
}

const BalanceDataLibrary::ChestRewardData& BalanceDataLibrary::GetChestRewardData(EChest chest) const {
  return RequiredRow(ChestValues, &ChestRewardData::ChestType, chest);
}

}  // namespace glimmora
