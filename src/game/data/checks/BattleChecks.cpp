/*
 * Checks the stage, enemy and puzzle tables, with one `Check` overload for each, chosen by the
 * type of the library. The helpers above them get a `TableCheck` already narrowed to a row, so
 * they name only the members below it.
 */
#include "game/data/checks/TableCheck.h"

namespace glimmora {
namespace {

void CheckEnemySkin(const TableCheck& row, const EnemySkinData& skin) {
  // Listed by hand, so a rank added to `EEnemy` is not asked for until it is added here too.
  constexpr EEnemy Ranks[] = {EEnemy::Soldier, EEnemy::Elite, EEnemy::Boss};
  row.OneRowEach("Sprites", skin.Sprites, &EnemySkinData::EnemySprites::Enemy, Ranks);
  row.Rows("Sprites", skin.Sprites, [](const TableCheck& rank, const EnemySkinData::EnemySprites& sprites) {
    rank.Picture("Body", sprites.Body);
    rank.Picture("Fill", sprites.Fill);
    rank.Picture("Open", sprites.Open);
    rank.Picture("Closed", sprites.Closed);
  });
}

void CheckBoss(const TableCheck& row, const BossValue& boss) {
  row.Positive("HPWeight", boss.HPWeight);

  row.Rows("MoveOrder", boss.MoveOrder, [](const TableCheck& entry, GridPoint step) {
    // A negative `y` is an advance: a boss may stand still or go one or two rows, but never
    // sideways.
    entry.That(step.x == 0 && -2 <= step.y && step.y <= 0, "", "must be [0, 0], [0, -1] or [0, -2]");
  });
  // Entries of [0, 0] pass one by one, so the list as a whole needs a real step. An empty list
  // fails here as well, unlike the lists below.
  row.That(std::ranges::any_of(boss.MoveOrder, [](GridPoint step) { return step.y < 0; }), "MoveOrder",
           "never advances");

  // The name is empty because the entry is itself the value. Taking a `double` lets one lambda
  // serve both the ratios and the counts.
  const auto notNegative = [](const TableCheck& entry, double amount) { entry.AtLeast("", amount, 0); };
  row.Rows("RecoveryRatio", boss.RecoveryRatio, notNegative);
  row.Rows("SoldierSpawnCount", boss.SoldierSpawnCount, notNegative);
  row.Rows("freezePuzzle", boss.freezePuzzle, notNegative);
  row.Rows("IgnoreAttackCount", boss.IgnoreAttackCount,
           [](const TableCheck& entry, int pips) { entry.Between("", pips, 0, BossValue::MostShields); });

  // A break of one turn would be over as the player's turn starts.
  const int turns = boss.breakSkillButtonSustainTurn;
  row.That(turns == 0 || turns >= 2, "breakSkillButtonSustainTurn", "must be 0 or at least 2");
}

void CheckCover(const TableCheck& row, const CoverSprites& cover) {
  row.Picture("Puzzle", cover.Puzzle);
  row.Picture("Glow", cover.Glow);
  row.Picture("Additive", cover.Additive);
}

}  // namespace

void Check(const TableCheck& table, const StageDataLibrary& stages) {
  // A start above 0, with raises that are never negative, keeps the HP above 0 from stage 1 on.
  table.Positive("EnemyStartHP", stages.EnemyStartHP);
  table.AtLeast("EnemyRaiseHP", stages.EnemyRaiseHP, 0);
  table.AtLeast("RaiseHPAdder", stages.RaiseHPAdder, 0);
  table.Positive("JunctionStage", stages.JunctionStage);
}

void Check(const TableCheck& table, const EnemyDataLibrary& enemies) {
  table.Complete("DB", enemies.DB, &EnemySkinData::Type, CheckEnemySkin);
  table.Complete("Boss", enemies.Boss, &EnemyDataLibrary::BossData::Type,
                 [](const TableCheck& row, const auto& boss) { CheckBoss(row.In("Value"), boss.Value); });
}

void Check(const TableCheck& table, const PuzzleDataLibrary& puzzles) {
  // This covers only the rows that are there; the searches below find those that are missing.
  table.Rows("PuzzleSkins", puzzles.PuzzleSkins,
             [](const TableCheck& row, const PuzzleSkinData& skin) { CheckCover(row.In("Cover"), skin.Cover); });

  // Takes a pointer, so that a missing skin is reported by its piece. The `Get` overloads that
  // return a reference would throw without naming it.
  const auto need = [&](const CoverSprites* cover, const std::string& piece) {
    table.That(cover, "PuzzleSkins", "no row for " + piece);
  };
  need(puzzles.Get(EPuzzleType::Paw), "Paw");
  for (ECat cat : AllOf<ECat>()) need(puzzles.Find(cat), ToString(cat));
  // Every pair of an element and a special kind needs its own row: two kinds would make two rows
  // an element.
  for (EType type : Elements) {
    for (auto special : AllOf<ESpecialPuzzleType>())
      need(puzzles.Find(type, special), ToString(type) + " " + ToString(special));
  }
}

}  // namespace glimmora
