#pragma once

#include <cstdint>

#include "game/common/Enums.h"

namespace glimmora {

// One enemy of a stage's plan.
struct EnemySpawnData {
  // The order of arrival, not a row of the field.
  int RowIndex = 0;
  // For a boss, the left of its two columns.
  int ColumnIndex = 0;
  EType Type = EType::None;
  EEnemy Enemy = EEnemy::Soldier;
  int64_t HP = 0;
};

}  // namespace glimmora
