#pragma once

#include "effects/PooledEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Audio.h"

namespace glimmora {

class EnemyBase;

// Poisons the enemies that stand in its row when it is cast, and each that enters the row while it lasts.
class PoisonCloudObject : public Component {
 public:
  static constexpr int Row = 4;
  static inline Ref<PoisonCloudObject> Unique;

  Ref<ParticleSystem> CloudExplosion, CloudSmoke;
  AudioClip ExplosionSoundClip;
  Ref<Collider> Coll;
  // What each poisoned enemy is given: turns of poison, and the damage of each.
  int DamageSustainTurnCount = 0;
  int64_t PoisonDamage = 0;

  // Adds `turnCount` enemy turns to those that the cloud still has, and replaces its damage.
  void Setup(int turnCount, int damageSustainTurnCount, int64_t damage);

 private:
  void Wake() override;
  // A cloud that is switched off is over, whether by a battle's end or by the clean-up after it.
  void OnDisable() override { ResetCloud(); }
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  void Poison(EnemyBase& enemy);
  void SubtractRestTurn();
  Routine Disperse();
  void ResetCloud();

  int restTurn = 0;
  // Those that the cast itself has poisoned. The physics step after the cast reports them as entering, since the cast
  // turns the trigger on over them; that report is not counted again, but an entry after it is.
  std::vector<Ref<EnemyBase>> poisonedByTheCast;
  bool castBeforeThisStep = false;
  RoutineHandle dispersing;
};

// Rises from an enemy that takes a poison hit.
class PoisonSkullEffectObject : public PooledEffect<PoisonSkullEffectObject> {
 public:
  Ref<ParticleSystem> Skull;

  void Setup();

 private:
  void Update() override;
};

}  // namespace glimmora
