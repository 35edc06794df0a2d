/*
 * Hands out the planned enemies of one row per call and drops them from the plan.
 */
#include "battle/field/EnemyWaves.h"

#include <algorithm>
#include <iterator>

namespace glimmora {

std::vector<EnemySpawnData> EnemyWaves::TakeRow() {
  // The index advances once per call, even when the row turns out empty.
  const auto isDue = [row = spawnRowIndex++](const EnemySpawnData& enemy) { return enemy.RowIndex == row; };
  std::vector<EnemySpawnData> due;
  std::ranges::copy_if(ListEnemySpawnData, std::back_inserter(due), isDue);
  std::erase_if(ListEnemySpawnData, isDue);
  return due;
}

}  // namespace glimmora
