#pragma once

#include "battle/OnBoardMovementController.h"
#include "engine/services/Audio.h"
#include "game/common/Enums.h"

namespace glimmora {

class EnemyAnimator;
class EnemyEyeBlinker;
class EnemyIceController;
class EnemyViewer;
class ParticleSystem;
class Projectile;
class SpriteRenderer;

// Reports the shots that touch the collider on its object.
class EnemyDamageDetector : public Component {
 public:
  Event<Projectile&> OnDamageByProjectile;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// A soldier or an elite, and all that a boss has in common with them.
// Once it has died or is being absorbed, it ignores whatever is done to it.
class EnemyBase : public Component {
 public:
  // In waking order. The dying are listed until they are gone; walk a copy if enemies may be added on the way.
  static inline std::vector<Ref<EnemyBase>> ListEnemiesOnField;

  // An enemy has left by death or absorption; the second follows if it was the last on the field.
  static inline Event<> OnFieldEnemiesCountDecreaseByAttackOrMerge, OnClearEnemiesOnField;
  static inline Event<> OnEnemyIsToPenetrateBorder;
  // Before it is applied: the final damage, the attack's element, the enemy's, and whether the hit is critical.
  static inline Event<EnemyBase&, int64_t, EType, EType, bool> OnDamaged;
  static inline Event<EnemyBase&> OnAliveAfterDamage;
  // Also when a boss's shield took the shot.
  static inline Event<Projectile&> OnDamagedByProjectile;
  // After every shot that dealt damage, with whether it killed.
  static inline Event<Projectile&, bool> OnDeathByProjectile;

  Ref<EnemyEyeBlinker> Blinker;
  AudioClip HurtSoundClip, DeathSoundClip, IceBrekingSoundClip;
  // Flashes when the enemy is hit by its own element.
  Ref<SpriteRenderer> DamageShield;
  EEnemy EnemyRank = EEnemy::Soldier;
  EType EnemyType = EType::None;
  // Absorbing can take the rest above the maximum.
  int64_t MaxHP = 0, RestHP = 0;
  GridPoint MoveDistance{0, -1};
  int FrozenTurn = 0;
  Ref<EnemyIceController> Ice;
  Ref<ParticleSystem> DebuffSweat;
  Ref<glimmora::EnemyViewer> EnemyViewer;
  Ref<glimmora::EnemyAnimator> EnemyAnimator;
  Ref<OnBoardMovementController> MoveController;
  // The enemy that is absorbing this one.
  Ref<EnemyBase> AddToEnemy;
  GridPoint NextPoint{0};

  static bool IsEnemiesMoveFinished();
  static bool IsEnemiesAnimationFinished();

  // For a boss, the lower left of its four cells.
  GridPoint Point() const { return MoveController->Point; }
  std::vector<GridPoint> Points() const;
  // In world space.
  Vec3 Center() const;
  bool IsMoving() const { return MoveController->IsMoving(); }
  bool IsAlive() const { return !death && !toBeMerged; }
  bool IsFrozen() const { return FrozenTurn > 0; }
  int PoisonedTurns() const { return poisoned; }

  virtual void Setup(EType type, int64_t hp);
  void FirstMoveFromCeiling();
  // Every enemy decides before any of them moves.
  virtual void SetTurnedNextPoint();
  void MoveByTurn();
  // A move outside the turns, which the battle does not wait for.
  void ForceKnockbackTo(GridPoint point, float duration);

  virtual void OnProjectileDamage(Projectile& projectile);
  // A share of `MaxHP`.
  void RatioDamage(EType type, float ratio);
  void ValueDamage(EType type, int64_t damage);

  // Poisoning it again adds turns, and keeps the first damage.
  void SetPoisoned(int sustainTurnCount, int64_t damage);
  void DamagedByPoison(int64_t poisonedDamage);
  void SetFrozen(int frozenTurnCount);
  // Unless `turn` is 0, it takes more damage for the rest of its life.
  void SetDebuff(int turn);

  // Is absorbed by the other.
  void MergeEnemy(EnemyBase& eater);
  void MergeHP(int64_t hp);
  // Leaves without being counted.
  void ClearedBySetup();

 protected:
  void Wake() override;
  virtual void OnBossDeathEffect() {}

  // Turn moves made so far.
  int moveIndex = 0;

 private:
  void OnDestroy() override;
  void OnIdleState();
  void CheckToBreakIce();
  void CalcPoisonDamage();
  void TakeDamage(EType type, int64_t damage, bool critical, const std::string& cause);
  void CalcDamage(int64_t finalDamage, const std::string& cause);
  void Die(const std::string& cause);
  // Once the death has been shown.
  void Death() { Object().Destroy(); }
  Routine ShowShield();
  Routine KnockBack(GridPoint point, float duration);
  Routine MergeInto();
  void OnEndMergeTargetAnimation();

  int poisoned = 0;
  int64_t poisonDamage = 0;
  // This poisoning has dealt damage already.
  bool poisonInitialized = false;
  float debuffedDamageRate = 1;
  bool death = false, toBeMerged = false;
  bool destroyedOnPlay = false;
  RoutineHandle shieldFlash, knockBack;
};

}  // namespace glimmora
