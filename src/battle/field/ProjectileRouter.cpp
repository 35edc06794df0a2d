/*
 * Listens to the events that shots cause and settles two things: whether a shot earns skill powder
 * and whether it lives on. A hit on an enemy or shield, the far end and the kill zone each send
 * powder toward the button of the matching cat. The shot is then destroyed, unless it killed an
 * enemy and wins the penetration roll.
 */
#include "battle/field/ProjectileRouter.h"

#include "battle/BattleManager.h"
#include "battle/field/EnemyBoss.h"
#include "battle/field/Projectile.h"
#include "battle/field/ProjectileEndDetector.h"
#include "effects/equipment/RateEquipment.h"
#include "effects/skills/SkillButton.h"
#include "effects/skills/SkillPowderSpawnManager.h"
#include "engine/services/Log.h"
#include "framework/core/RandomExtensions.h"

namespace glimmora {

void ProjectileRouter::Wake() {
  EnemyBase::OnDamagedByProjectile.Add(this, &ProjectileRouter::SpawnSkillPoint);
  ProjectileEndDetector::OnProjectileTouchedEnd.Add(this, &ProjectileRouter::SpawnSkillPoint);
  ProjectileKillZone::OnKillProjectile.Add(this, &ProjectileRouter::SpawnSkillPoint);
  // Raised for every damaging shot, killing or not, so this also removes shots whose target
  // survived.
  EnemyBase::OnDeathByProjectile.Add(this, &ProjectileRouter::CheckDeathByProjectile);
  EnemyBoss::OnProjectCollideOnShield.Add(this, &ProjectileRouter::DestroyProjectile);
  ProjectileEndDetector::OnProjectileShouldDestroy.Add(this, &ProjectileRouter::DestroyProjectile);
  ProjectileKillZone::OnKillProjectile.Add(this, &ProjectileRouter::DestroyProjectile);
}

void ProjectileRouter::SpawnSkillPoint(Projectile& projectile) {
  const EType type = projectile.ProjectileType;
  const auto* cat = BattleManager::FindPlayerData(type);
  // Without a cat of this element there is no button to aim at, so no powder is made.
  if (!cat) return Log::Error("SP 가루 target missing. projectile type = " + ToString(type));
  const SceneObject& button = BattleManager::Instance->SkillButtons[cat->Index]->Object();
  SkillPowderSpawnManager::Instance->CreateSkillPowderSpawner(type, projectile.Object(), cat->Index, cat->SP, button);
}

void ProjectileRouter::CheckDeathByProjectile(Projectile& projectile, bool death) {
  if (death && RandomExtensions::Hit(ArrowEquipment::PenetrateHitRate)) {
    BattleManager::OnProjectilePenetrate(projectile);
  } else {
    DestroyProjectile(projectile);
  }
}

// It makes no further contact, though it lasts to the end of the frame.
void ProjectileRouter::DestroyProjectile(Projectile& projectile) { projectile.Object().Destroy(); }

}  // namespace glimmora
