/*
 * Gives static access to the game's tables through the single instance. The accessors return
 * references into that instance, so they may be called only while it exists, and give loaded data
 * only once `Wake` has run.
 */
#pragma once

#include <map>

#include "framework/core/ZELKSingleton.h"
#include "game/data/GameTables.h"

namespace glimmora {

// Holds the read-only tables, which it loads when it wakes.
class DataManager : public ZELKSingleton<DataManager> {
 public:
  // The template of each skill's effect, which no file can hold.
  std::map<ESkill, Template> SkillObjects;

  static const CatDataLibrary& Cat() { return Instance->tables.Cat; }
  static const TierDataLibrary& Tier() { return Instance->tables.Tier; }
  static const TypeDataLibrary& Type() { return Instance->tables.Type; }
  static const BalanceDataLibrary& Balance() { return Instance->tables.Balance; }
  static const EquipmentDataLibrary& Equipment() { return Instance->tables.Equipment; }
  static const SkillDataLibrary& Skill() { return Instance->tables.Skill; }
  static const PriceDataLibrary& Price() { return Instance->tables.Price; }
  static const StageDataLibrary& Stage() { return Instance->tables.Stage; }
  static const ShopDataLibrary& Shop() { return Instance->tables.Shop; }
  static const EnemyDataLibrary& Enemy() { return Instance->tables.Enemy; }
  static const PuzzleDataLibrary& Puzzle() { return Instance->tables.Puzzle; }
  static const ChestDataLibrary& Chest() { return Instance->tables.Chest; }

  // `SkillObjects` must be filled before this runs, as the templates are copied into the skill
  // rows here; a skill without an entry gets an empty template.
  void Wake() override;

 private:
  // Handed out only as const, so callers share one copy and can't change it.
  GameTables tables;
};

}  // namespace glimmora
