#pragma once

#include <vector>

#include "game/data/EnemySpawnData.h"

namespace glimmora {

// The enemies of the stage's plan that are still to come, a row a turn.
struct EnemyWaves {
  std::vector<EnemySpawnData> ListEnemySpawnData;
  int spawnRowIndex = 0;
  // Enemy turns in which no row is released.
  int FrozenTurn = 0;

  bool hasRestEnemies() const { return !ListEnemySpawnData.empty(); }
  std::vector<EnemySpawnData> TakeRow();
};

}  // namespace glimmora
