#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace glimmora {

class ParticleSystem;
class Projectile;

// The far end of the field.
class ProjectileEndDetector : public Component {
 public:
  static inline Event<Projectile&> OnProjectileTouchedEnd, OnProjectileShouldDestroy;

  Ref<ParticleSystem> OnEndParticle;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// Beyond the far end, for a shot that got past it.
class ProjectileKillZone : public Component {
 public:
  static inline Event<Projectile&> OnKillProjectile;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace glimmora
