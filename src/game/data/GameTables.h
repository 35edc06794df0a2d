#pragma once

#include "game/data/BalanceDataLibrary.h"
#include "game/data/CatDataLibrary.h"
#include "game/data/ChestDataLibrary.h"
#include "game/data/EnemyDataLibrary.h"
#include "game/data/EquipmentDataLibrary.h"
#include "game/data/PriceDataLibrary.h"
#include "game/data/PuzzleDataLibrary.h"
#include "game/data/ShopDataLibrary.h"
#include "game/data/SkillDataLibrary.h"
#include "game/data/StageDataLibrary.h"
#include "game/data/TierDataLibrary.h"
#include "game/data/TypeDataLibrary.h"

namespace glimmora {

// The files of `assets/tables/`. Loading checks that each holds every row that the game can ask for, so a lookup by
// a member of an enumeration cannot miss.
struct GameTables {
  CatDataLibrary Cat;
  TierDataLibrary Tier;
  TypeDataLibrary Type;
  BalanceDataLibrary Balance;
  EquipmentDataLibrary Equipment;
  SkillDataLibrary Skill;
  PriceDataLibrary Price;
  StageDataLibrary Stage;
  ShopDataLibrary Shop;
  EnemyDataLibrary Enemy;
  PuzzleDataLibrary Puzzle;
  ChestDataLibrary Chest;

  // Throws AssetError with the file, the row and the reason.
  static GameTables Load();
};

}  // namespace glimmora
