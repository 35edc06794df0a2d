/*
 * Builds enemies from the template of their rank and puts them on the field. CreateEnemy is the
 * shared path: SpawnEnemies uses it for enemies entering from above, CreateBossGuard for soldiers
 * that appear in free cells near a boss and take its element.
 */
#include "battle/field/EnemySpawnController.h"

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "battle/field/EnemyBoss.h"
#include "framework/core/ListExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {
namespace {

bool IsFree(GridPoint cell) {
  return std::ranges::none_of(EnemyBase::ListEnemiesOnField,
                              [cell](auto enemy) { return ListExtensions::Contains(enemy->Points(), cell); });
}

}  // namespace

EnemyBase& EnemySpawnController::CreateEnemy(EEnemy rank, GridPoint point, EType type, int64_t hp) {
  const Template& build = rank == EEnemy::Soldier ? SoldierTemplate
                          : rank == EEnemy::Elite ? EliteTemplate
                                                  : BossTemplate;
  auto& enemy = EnemyFieldTransform->Instantiate<EnemyBase>(build);
  enemy.MoveController->SetPoint(point);
  // Virtual, so a boss also loads its table and weights the HP here.
  enemy.Setup(type, hp);
  return enemy;
}

void EnemySpawnController::SpawnEnemies(const std::vector<EnemySpawnData>& enemies) {
  for (const EnemySpawnData& data : enemies) {
    // Field rows run from 0 to FieldRowCount - 1, so this starts one row above them.
    CreateEnemy(data.Enemy, {data.ColumnIndex, FieldRowCount}, data.Type, data.HP).FirstMoveFromCeiling();
    if (data.Enemy == EEnemy::Boss) BattleManager::Instance->PlayBossBGM();
  }
}

void EnemySpawnController::CreateBossGuard(const EnemyBoss& boss, int count) {
  std::vector<GridPoint> cells;
  const int bossRow = boss.Point().y;
  // The boss's own two rows are searched in any case; a further row is added whole only while
  // cells are too few. For 3 guards, 2 free cells beside the boss bring in the next row.
  for (int y = bossRow; y < FieldRowCount && (y <= bossRow + 1 || std::ssize(cells) < count); ++y) {
    for (int x = 0; x < ColumnCount; ++x) {
      if (IsFree({x, y})) cells.emplace_back(x, y);
    }
  }

  const int64_t hp = DataManager::Stage().GetStandardEnemyHP(PlayerManager::Stage.CurrentStageNumber).HP;
  for (; count > 0 && !cells.empty(); --count) {
    const EnemyBase& guard = CreateEnemy(EEnemy::Soldier, ListExtensions::Pick(cells, true), boss.EnemyType, hp);
    OnCreateBossGuard();
    BattleManager::Instance->ShowEffect(ToxicChildSpawnEffectTemplate, guard.Object().Position(), 2);
  }
}

}  // namespace glimmora
