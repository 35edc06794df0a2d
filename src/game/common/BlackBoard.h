#pragma once

#include <string>

#include "game/common/Enums.h"

namespace glimmora {

// What one page or popup leaves for the next, and the battle's phase. A writer sets its field before it opens the
// reader. Nothing here is saved.
struct BlackBoard {
  static inline EChest ChestToOpen = EChest::Normal;

  // A damage factor for the next battle, whose set-up uses it up.
  static inline bool IsBuffed = false;
  static inline float BuffValue = 1;

  static inline EEquipment InfoTargetEquipment = EEquipment::Ribbon;

  static inline bool IsBattlePage = false;
  static inline bool IsPlaying = false;
  static inline bool IsPaused = false;
  static inline bool IsEnemyTurn = false;
  static inline bool IsPlayerTurn = false;
  static inline bool IsSkillOnUse = false;

  static inline EChest BuyTargetChest = EChest::Normal;
  static inline ECat BuyTargetCat = ECat::FireNormalCat;
  static inline EEquipment BuyTargetEquipment = EEquipment::Ribbon;
  // The name of a star offer.
  static inline std::string BuyStarAmount;
  // "CAT" or "EQUIP".
  static inline std::string DailyBuyItem;
  static inline int DailyItemAmount = 0;
  static inline int DailyItemPrice = 0;
  static inline int DailyItemIndex = 0;

  static inline ECat CatToExchange = ECat::FireNormalCat;
  static inline EEquipment EquipmentToExchange = EEquipment::Ribbon;

  static inline bool TestBossOnly = false;
  static inline EType TestBossType = EType::None;

  // While a skill's effect runs, another skill may be queued but no link drawn.
  static bool AllowSkillButtonInput() { return IsBattlePage && IsPlaying && !IsPaused && !IsEnemyTurn && IsPlayerTurn; }
  static bool AllowPuzzleLinkInput() { return AllowSkillButtonInput() && !IsSkillOnUse; }
};

}  // namespace glimmora
