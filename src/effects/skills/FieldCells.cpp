/*
 * Finds cells that no enemy covers and places cells in the world, for the skills that need a spot
 * on the field.
 */
#include "effects/skills/FieldCells.h"

#include "battle/BattleManager.h"
#include "battle/field/EnemyBase.h"
#include "game/common/GlimmoraExtensions.h"

namespace glimmora {

std::vector<GridPoint> FreeFieldCells(int rows) {
  std::vector<GridPoint> cells;
  for (int x = 0; x < ColumnCount; ++x) {
    for (int y = 0; y < rows; ++y) cells.emplace_back(x, y);
  }
  for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) {
    // Covered cells above the requested rows are not in the list, and erasing them changes
    // nothing.
    for (GridPoint covered : enemy->Points()) std::erase(cells, covered);
  }
  return cells;
}

Vec3 FieldCellPosition(GridPoint cell) {
  return BattleManager::Instance->EnemyField->Position() + GlimmoraExtensions::ToBoardPosition(cell);
}

}  // namespace glimmora
