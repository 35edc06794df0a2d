#include "battle/field/ProjectileRouter.h"

#include "battle/field/EnemyBoss.h"
#include "battle/field/Projectile.h"
#include "battle/field/ProjectileEndDetector.h"

namespace glimmora {

void ProjectileRouter::Wake() {
  EnemyBase::OnDeathByProjectile.Add(this, &ProjectileRouter::CheckDeathByProjectile);
  EnemyBoss::OnProjectCollideOnShield.Add(this, &ProjectileRouter::DestroyProjectile);
  ProjectileEndDetector::OnProjectileShouldDestroy.Add(this, &ProjectileRouter::DestroyProjectile);
  ProjectileKillZone::OnKillProjectile.Add(this, &ProjectileRouter::DestroyProjectile);
}

void ProjectileRouter::CheckDeathByProjectile(Projectile& projectile, bool /*death*/) { DestroyProjectile(projectile); }

// It makes no further contact, though it lasts to the end of the frame.
void ProjectileRouter::DestroyProjectile(Projectile& projectile) { projectile.Object().Destroy(); }

}  // namespace glimmora
