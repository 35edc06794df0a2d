#include "game/data/GameTables.h"

#include "framework/save/JsonTable.h"

namespace glimmora {

GameTables GameTables::Load() {
  GameTables tables;
  tables.Cat = ReadTable<CatDataLibrary>("tables/cats.json");
  tables.Tier = ReadTable<TierDataLibrary>("tables/tiers.json");
  tables.Type = ReadTable<TypeDataLibrary>("tables/types.json");
  tables.Balance = ReadTable<BalanceDataLibrary>("tables/balance.json");
  tables.Equipment = ReadTable<EquipmentDataLibrary>("tables/equipment.json");
  tables.Skill = ReadTable<SkillDataLibrary>("tables/skills.json");
  tables.Price = ReadTable<PriceDataLibrary>("tables/prices.json");
  tables.Stage = ReadTable<StageDataLibrary>("tables/stages.json");
  tables.Shop = ReadTable<ShopDataLibrary>("tables/shop.json");
  tables.Enemy = ReadTable<EnemyDataLibrary>("tables/enemies.json");
  tables.Puzzle = ReadTable<PuzzleDataLibrary>("tables/puzzles.json");
  tables.Chest = ReadTable<ChestDataLibrary>("tables/chests.json");
  for (EquipmentData& item : tables.Equipment.DB) item.Naming();
  return tables;
}

}  // namespace glimmora
