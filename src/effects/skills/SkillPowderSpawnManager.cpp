/*
 * Moves a shot's start and target into the effect camera's world and supplies pooled spawners and
 * grains. Shot and button are seen by different cameras, so each point passes through screen
 * space.
 */
#include "effects/skills/SkillPowderSpawnManager.h"

#include "battle/BattleManager.h"
#include "effects/skills/SkillButton.h"
#include "effects/skills/SkillPointPowder.h"

namespace glimmora {

void SkillPowderSpawnManager::CreateSkillPowderSpawner(EType type, const SceneObject& projectile, int index, float sp,
                                                       const SceneObject& destination) {
  const Vec3 start = EffectCamera->ScreenToWorld(EnemyCamera->WorldToScreen(projectile.Position()));
  const Vec3 end = EffectCamera->ScreenToWorld(UICamera->WorldToScreen(destination.Position()));
  auto& spawner = SkillPointPowderSpawner::Pool.Get(SkillPowderSpawnerTemplate, SkillEffectParent);
  spawner.Object().SetPosition(start);
  // One grain per whole hundredth: 0.125 makes 12. Below 0.01 there are none, yet the points are
  // still passed on.
  spawner.Setup(type, index, FloorTo(sp * 100), sp, end);
}

void SkillPowderSpawnManager::CreateSkillPowder(EType type, Vec3 spawnPosition, Vec3 destination) {
  // Asked for each grain, so a spray thins out once the gauge fills.
  if (BattleManager::Instance->SkillButtons[BattleManager::FindPlayerData(type)->Index]->IsFull()) return;
  auto& grain = SkillPointPowder::Pool.Get(SkillPowderTemplate, SkillEffectParent);
  grain.Object().SetPosition(spawnPosition);
  grain.Setup(type, destination);
}

}  // namespace glimmora
