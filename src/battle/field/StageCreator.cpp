/*
 * Draws the list of enemies for the current stage. Row sizes come first, then columns for each row
 * and HP by depth; depending on the stage's place in its cycle, some soldiers become elites, or a
 * boss is added behind rows of mixed elements. Progress is saved before the plan is returned, and
 * a test flag can replace the plan with a lone boss.
 */
#include "battle/field/StageCreator.h"

#include <numeric>

#include "framework/core/ListExtensions.h"
#include "framework/core/RandomExtensions.h"
#include "game/common/BlackBoard.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {
namespace {

using ListExtensions::Pick;
using Plan = std::vector<EnemySpawnData>;
using Columns = std::vector<int>;

// Ten rows of at least two make 20 enemies; extras can raise that to 60, not counting a boss.
constexpr int RowCount = 10, FewestInRow = 2, MostInRow = 6, EliteCount = 4;

// Entries are picked evenly, so one that is repeated weighs more.
struct RowLayouts {
  // The first column of an unbroken row.
  std::vector<int> Starts;
  std::vector<Columns> Gapped;
};

// clang-format off
const std::map<int, RowLayouts> LayoutsBySize{
    {2, {{0, 1, 1, 2, 2, 3, 3, 4, 4, 5}}},
    {3, {{0, 1, 1, 2, 2, 3, 3, 4}}},
    {4, {{0, 1, 1, 2, 2, 3},
         {{0, 1, 3, 4}, {0, 1, 3, 4}, {0, 1, 4, 5}, {0, 1, 4, 5}, {1, 2, 4, 5}, {1, 2, 4, 5}, {1, 2, 4, 5},
          {1, 2, 4, 5}, {1, 2, 5, 6}, {1, 2, 5, 6}, {0, 1, 5, 6}}}},
    {5, {{0, 1, 1, 2},
         {{0, 1, 3, 4, 5}, {0, 1, 3, 4, 5}, {0, 1, 4, 5, 6}, {1, 2, 4, 5, 6}, {1, 2, 4, 5, 6}, {0, 1, 2, 4, 5},
          {0, 1, 2, 4, 5}, {0, 1, 2, 5, 6}, {1, 2, 3, 5, 6}, {1, 2, 3, 5, 6}}}},
    {6, {{0, 1},
         {{0, 1, 2, 3, 5, 6}, {0, 1, 3, 4, 5, 6}, {0, 1, 2, 4, 5, 6}}}},
};
// clang-format on

int ExtraEnemyCount(int stage) {
  // Stage 1 gets 5 extras, so 25 enemies in all.
  constexpr int OfFirstStages[] = {5, 7, 10};
  if (stage <= std::ssize(OfFirstStages)) return OfFirstStages[stage - 1];
  // Drawn once, from 10 to 20, and stored, so a retry gets the same number.
  if (!PlayerManager::Stage.HasStageEnemyCountData(stage)) {
    PlayerManager::Stage.UpdateStageEnemyCount(stage, Random::Range(10, 21));
  }
  // With more than 40 extras every row would be full and DrawRowSizes would loop for ever.
  return std::min(PlayerManager::Stage.GetStageEnemyCount(stage), RowCount * (MostInRow - FewestInRow));
}

std::vector<int> DrawRowSizes(int extras) {
  std::vector<int> sizes(RowCount, FewestInRow);
  while (extras > 0) {
    int& size = sizes[Random::Range(0, RowCount)];
    if (size == MostInRow) continue;
    ++size;
    --extras;
  }
  return sizes;
}

Columns DrawColumns(int size) {
  const RowLayouts& layouts = LayoutsBySize.at(size);
  // Sizes with gapped layouts use them half the time; otherwise a size of 4 starting at 1 gives 1,
  // 2, 3, 4.
  if (!layouts.Gapped.empty() && !RandomExtensions::Hit(0.5f)) return Pick(layouts.Gapped);
  Columns columns(size);
  std::iota(columns.begin(), columns.end(), Pick(layouts.Starts));
  return columns;
}

Plan DrawSoldiers(int stage) {
  const std::vector<int> sizes = DrawRowSizes(ExtraEnemyCount(stage));
  const EType type = PlayerManager::Stage.GetStageType(stage);
  const auto [hp, step] = DataManager::Stage().GetStandardEnemyHP(stage);
  Plan plan;
  for (int row = 0; row < RowCount; ++row) {
    // Rows 0 to 2, 3 to 6 and 7 to 9 form the bands: HP 100 and step 20 give 100, 120 and 140.
    const int band = row < 3 ? 0 : row < 7 ? 1 : 2;
    for (int column : DrawColumns(sizes[row])) plan.push_back({row, column, type, EEnemy::Soldier, hp + band * step});
  }
  return plan;
}

void PromoteElites(Plan& plan) {
  // The pointers lead into plan, so it must not grow while they are in use.
  std::vector<std::vector<EnemySpawnData*>> rows(RowCount);
  for (EnemySpawnData& enemy : plan) rows[enemy.RowIndex].push_back(&enemy);
  // Each picked row leaves the list, so the elites stand in four different rows.
  for (int i = 0; i < EliteCount; ++i) Pick(Pick(rows, true))->Enemy = EEnemy::Elite;
}

void MixEarlierElements(Plan& plan, int stage) {
  std::vector<EType> types;
  // For stage 10 these are stages 6 to 9.
  for (int earlier = stage - 4; earlier < stage; ++earlier) types.push_back(PlayerManager::Stage.GetStageType(earlier));
  for (EnemySpawnData& enemy : plan) enemy.Type = Pick(types);
}

EnemySpawnData Boss(int stage, int row, int column, EType type) {
  const auto soldierHP = static_cast<float>(DataManager::Stage().GetStandardEnemyHP(stage).HP);
  return {row, column, type, EEnemy::Boss, FloorTo<int64_t>(DataManager::Balance().BossHPMultiplier * soldierHP)};
}

}  // namespace

Plan StageCreator::GetNewStageEnemySpawnData() {
  const int stage = PlayerManager::Stage.CurrentStageNumber;
  Plan plan = DrawSoldiers(stage);

  const int cycleIndex = GlimmoraExtensions::StageNumberToCycleIndex(stage);
  if (cycleIndex == GlimmoraExtensions::EliteCycleIndex) PromoteElites(plan);
  if (cycleIndex == GlimmoraExtensions::BossCycleIndex) {
    // Done before the boss is added, so that it keeps the stage's own element.
    MixEarlierElements(plan, stage);
    // It is as wide as a row of two.
    plan.push_back(Boss(stage, RowCount, DrawColumns(2).front(), PlayerManager::Stage.GetStageType(stage)));
  }
  // The count and the cycle's elements drawn for this battle are stored before it shows them.
  PlayerManager::Save();

  // Clears the flag as it reads it, so one setting affects one battle.
  if (std::exchange(BlackBoard::TestBossOnly, false)) {
    return {Boss(stage, 0, Random::Range(0, 5), BlackBoard::TestBossType)};
  }
  return plan;
}

}  // namespace glimmora
