/*
 * Reads the tables and the text packs, and checks them before the caller gets any. `ForEachFile`
 * pairs each path with its member, and `Load` walks it twice, because a check is handed all the
 * tables and so needs them read first.
 */
#include "game/data/GameTables.h"

#include "engine/services/Assets.h"
#include "framework/save/JsonTable.h"
#include "game/data/checks/TableCheck.h"

namespace glimmora {
namespace {

// Cats and equipment come before the tables that draw from them, so that a fault is blamed on the file that has it.
void ForEachFile(GameTables& tables, auto visit) {
  visit("tables/cats.json", tables.Cat);
  visit("tables/equipment.json", tables.Equipment);
  visit("tables/tiers.json", tables.Tier);
  visit("tables/types.json", tables.Type);
  visit("tables/skills.json", tables.Skill);
  visit("tables/stages.json", tables.Stage);
  visit("tables/enemies.json", tables.Enemy);
  visit("tables/puzzles.json", tables.Puzzle);
  visit("tables/balance.json", tables.Balance);
  visit("tables/chests.json", tables.Chest);
  visit("tables/prices.json", tables.Price);
  visit("tables/shop.json", tables.Shop);
}

TableCheck::Packs ReadPacks() {
  TableCheck::Packs packs;
  for (const std::string& language : Assets::Get().List("text", ".json")) {
    // The listed names come without folder and extension, so "en" becomes "text/en.json", which is
    // also the pack's key.
    const std::string file = "text/" + language + ".json";
    packs[file] = ReadTable<TableCheck::Packs::mapped_type>(file);
  }
  return packs;
}

}  // namespace

GameTables GameTables::Load() {
  GameTables tables;
  ForEachFile(tables, []<class Library>(const char* file, Library& library) { library = ReadTable<Library>(file); });
  // These keys are not read from the file, so they are derived here, before the checks receive the
  // tables.
  for (EquipmentData& item : tables.Equipment.DB) item.Naming();

  const TableCheck::Packs packs = ReadPacks();
  ForEachFile(tables, [&](const char* file, const auto& library) { Check(TableCheck(file, tables, packs), library); });
  return tables;
}

}  // namespace glimmora
