#pragma once

#include <utility>

#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"

namespace glimmora {

struct BalanceDataLibrary {
  struct LinkedLengthToSpecialPuzzle {
    int Minimum = 0;
    ESpecialPuzzleType SpecialPuzzleType{};
    GLIMMORA_FIELDS(Minimum, SpecialPuzzleType);
  };

  // From `Minimum` on, a link gains `Weight` for every `EachStepCount` pieces.
  struct LinkedLengthToDamageWeight {
    int Minimum = 0;
    int EachStepCount = 1;
    float Weight = 0;
    GLIMMORA_FIELDS(Minimum, EachStepCount, Weight);
  };

  // The size of one gift of each kind.
  struct RewardCount {
    int NormalCatCount = 0;
    int RareCatCount = 0;
    int EpicCatCount = 0;
    int LegendCatCount = 0;
    int EquipmentCount = 0;
    // One entry is drawn.
    std::vector<int> RubyCount;
    // A multiple of the standard star reward.
    float StarWeight = 0;
    GLIMMORA_FIELDS(NormalCatCount, RareCatCount, EpicCatCount, LegendCatCount, EquipmentCount, RubyCount, StarWeight);
  };

  // The chance that these leave over is that of stars.
  struct RestRewardRate {
    float NormalCatRate = 0;
    float RareCatRate = 0;
    float EpicCatRate = 0;
    float LegendCatRate = 0;
    float EquipmentRate = 0;
    float RubyRate = 0;
    GLIMMORA_FIELDS(NormalCatRate, RareCatRate, EpicCatRate, LegendCatRate, EquipmentRate, RubyRate);
  };

  // The sure gifts of `MustCount` count among the draws; the rest are drawn by `RestRate`.
  struct ChestRewardData {
    static constexpr int MostGifts = 12;

    EChest ChestType{};
    int MinimumDrawCount = 0;
    int MaximumDrawCount = 0;
    RewardCount MustCount;
    RestRewardRate RestRate;
    RewardCount RestCount;
    GLIMMORA_FIELDS(ChestType, MinimumDrawCount, MaximumDrawCount, MustCount, RestRate, RestCount);
  };

  struct CurrencyReward {
    ECurrency Currency{};
    float HitRate = 0;
    // Rubies, or multiples of the standard star reward.
    std::vector<float> RandomValues;
    GLIMMORA_FIELDS(Currency, HitRate, RandomValues);
  };

  struct CatReward {
    EShopItem Item{};
    float HitRate = 0;
    int MinCount = 0;
    int MaxCount = 0;
    GLIMMORA_FIELDS(Item, HitRate, MinCount, MaxCount);
  };

  struct BossChestReward {
    EChest Chest{};
    float HitRate = 0;
    GLIMMORA_FIELDS(Chest, HitRate);
  };

  int MinimumStandardStarRewardCount = 100;
  int RaiseStarCountPerStage = 20;
  int MaximumStandardStarRewardCount = 1000;
  std::vector<float> RandomizedRewardRatesOnFailed;
  // An entry for each royal chest; the last one repeats.
  std::vector<int> KeyCountToOpenRoyalChest;
  float PawPuzzleSpawnPercentage = 0;
  // Longest first.
  std::vector<LinkedLengthToSpecialPuzzle> LinkedLengthSpecial;
  LinkedLengthToDamageWeight LinkLengthWeight;
  float ComboWeight = 0;
  std::vector<ChestRewardData> ChestValues;
  float BossHPMultiplier = 0;
  // What clearing a normal, an elite and a boss stage gives.
  std::vector<CurrencyReward> ClearCurrencyRewardData;
  std::vector<CatReward> ClearCatRewardData;
  std::vector<BossChestReward> ClearBossRewardData;
  int MinBuffPercent = 10;
  int MaxBuffPercent = 30;
  GLIMMORA_FIELDS(MinimumStandardStarRewardCount, RaiseStarCountPerStage, MaximumStandardStarRewardCount,
                  RandomizedRewardRatesOnFailed, KeyCountToOpenRoyalChest, PawPuzzleSpawnPercentage,
                  LinkedLengthSpecial, LinkLengthWeight, ComboWeight, ChestValues, BossHPMultiplier,
                  ClearCurrencyRewardData, ClearCatRewardData, ClearBossRewardData, MinBuffPercent, MaxBuffPercent);

  // Empty for a link too short to leave a special piece.
  std::optional<ESpecialPuzzleType> GetSpecialPuzzleType(int linkedLength) const;
  float GetLinkCountWeight(int linkedLength) const;
  float GetComboWeight(int comboCount) const;

  int GetStandardRewardStarCount(int stageNumber) const;
  // A fresh draw.
  int GetRewardStarCountByStageOnFailed(int stageNumber) const;
  int GetKeyNeedsToOpenRoyalChest(int royalOpenCount) const;
  const ChestRewardData& GetChestRewardData(EChest chest) const;
};

}  // namespace glimmora
