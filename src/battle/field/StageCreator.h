#pragma once

#include <vector>

#include "game/data/EnemySpawnData.h"

namespace glimmora {

struct StageCreator {
  // A fresh plan for the current stage. Only the number of its enemies is the same on every try.
  static std::vector<EnemySpawnData> GetNewStageEnemySpawnData();
};

}  // namespace glimmora
