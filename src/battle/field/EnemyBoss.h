#pragma once

#include "battle/field/EnemyBase.h"
#include "game/data/EnemyDataLibrary.h"

namespace glimmora {

namespace ui {
class Label;
}

// Covers two by two cells, and does what its element's table of moves says.
class EnemyBoss : public EnemyBase {
 public:
  static inline Event<EnemyBoss&> OnBossEnemyRecoveredHP;
  static inline Event<Projectile&> OnProjectCollideOnShield;

  BossValue Stat;
  // Shield pips left. Each takes one shot.
  int DamageIgnoreCountInCurrentTurn = 0;
  Ref<ui::Label> FireBossRecoverText;
  std::vector<Node> Shield;
  Ref<ParticleSystem> RecoverEffect;
  AudioClip ToxicSoldierSpawnSoundClip, FreezePuzzleSoundClip, RecoverHPSoundClip, LongDistanceMoveSoundClip;
  AudioClip RecoverShieldSoundClip, BreakSkillButtonSoundClip, LightShieldOffSoundClip;
  Template BossDeathEffect;

  void Setup(EType type, int64_t hp) override;
  void SetTurnedNextPoint() override;
  void OnProjectileDamage(Projectile& projectile) override;

 private:
  void Wake() override;
  void OnBossDeathEffect() override;
  bool CanAct() const { return IsAlive() && !IsFrozen(); }
  // The entry for the moves made so far; zero from an empty list.
  template <class T>
  T Current(const std::vector<T>& list) const {
    return list.empty() ? T(0) : list[moveIndex % list.size()];
  }

  void FreezePuzzle();
  void RecoverHP();
  void ResetDamageIgnoreCount();
  void SetShields(int count);
  void CreateBossGuard();
  void SetSkillButtonBroken();
  Routine ShowRecovery(int64_t amount);

  RoutineHandle recoveryText;
};

}  // namespace glimmora
