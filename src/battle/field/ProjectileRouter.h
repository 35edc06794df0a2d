#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

class Projectile;

// Decides what becomes of a shot that has hit something or left the field.
class ProjectileRouter : public Component {
  void Wake() override;
  void SpawnSkillPoint(Projectile& projectile);
  void CheckDeathByProjectile(Projectile& projectile, bool death);
  void DestroyProjectile(Projectile& projectile);
};

}  // namespace glimmora
