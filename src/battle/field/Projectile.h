#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/Enums.h"

namespace glimmora {

class Collider;

// A cat's shot. It flips into view, follows its route if it has one, and rushes up the field until it is destroyed.
class Projectile : public Component {
 public:
  struct Hit {
    bool Critical = false;
    int64_t Damage = 0;
  };

  static inline std::vector<Ref<Projectile>> ListProjectile;

  Ref<SpriteRenderer> ProjectileImage;
  float Speed = 10;
  Ref<ParticleSystem> Trail;
  EType ProjectileType = EType::None;
  int64_t standardDamage = 0;
  // The chance of a critical hit, and its factor.
  float criticalRate = 0, criticalValue = 1;

  // The shot that a collider belongs to, if any.
  static Ref<Projectile> Of(const Collider& collider);

  // A fresh critical roll each time.
  Hit Damage() const;
  void SetSprite(Sprite cat, Color trailColor);
  // In board points; empty for none.
  void Shoot(std::vector<GridPoint> path) { StartRoutine(Fly(std::move(path))); }

 private:
  void Wake() override { ListProjectile.push_back(this); }
  void OnDestroy() override { std::erase(ListProjectile, Ref(this)); }
  Routine Fly(std::vector<GridPoint> path);
};

}  // namespace glimmora
