/*
 * Turns a shot's contact with either collider into events, and ignores whatever is not a shot.
 */
#include "battle/field/ProjectileEndDetector.h"

#include "battle/field/Projectile.h"

namespace glimmora {

void ProjectileEndDetector::OnTriggerEnter(Collider& other) {
  const Ref<Projectile> projectile = Projectile::Of(other);
  if (!projectile) return;
  // Raised before the destroy event, so listeners can still read the shot.
  OnProjectileTouchedEnd(*projectile);
  if (!OnEndParticle->IsPlaying()) OnEndParticle->Play();
  OnProjectileShouldDestroy(*projectile);
}

void ProjectileKillZone::OnTriggerEnter(Collider& other) {
  if (const Ref<Projectile> projectile = Projectile::Of(other)) OnKillProjectile(*projectile);
}

}  // namespace glimmora
