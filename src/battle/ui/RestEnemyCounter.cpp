/*
 * Keeps the number of enemies left by counting events up and down from the starting total, not by
 * looking at the field.
 */
#include "battle/ui/RestEnemyCounter.h"

#include "battle/field/EnemyBase.h"
#include "battle/field/EnemySpawnController.h"
#include "game/common/GlimmoraExtensions.h"

namespace glimmora {

void RestEnemyCounter::Wake() {
  EnemyBase::OnFieldEnemiesCountDecreaseByAttackOrMerge.Add(this, &RestEnemyCounter::Decrease);
  EnemySpawnController::OnCreateBossGuard.Add(this, &RestEnemyCounter::Increase);
}

void RestEnemyCounter::Setup(int stageNumber, int totalEnemyCount) {
  const bool hasBoss = GlimmoraExtensions::StageNumberToCycleIndex(stageNumber) == GlimmoraExtensions::BossCycleIndex;
  BossIcon->SetActive(hasBoss);
  SoldierIcon->SetActive(!hasBoss);
  Show(totalEnemyCount);
}

void RestEnemyCounter::Show(int count) {
  // Decrease and Increase work from this stored total, so it changes together with the label. From
  // 1, two decreases show 0 and 0.
  total = count;
  RestCount->Text = std::to_string(total);
}

}  // namespace glimmora
