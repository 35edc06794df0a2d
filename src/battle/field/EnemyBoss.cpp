/*
 * Runs a boss through its turn and takes the shots that hit it. SetTurnedNextPoint picks the step,
 * the end of the boss's own move brings puzzle freezing, healing and new shield pips, and the end
 * of everyone's move brings guards and a broken skill button. Lists read through Current are
 * indexed by moveIndex modulo their own length, so lists of two and three entries repeat
 * independently. CanAct gates these steps, so a dead, absorbed or frozen boss skips them.
 */
#include "battle/field/EnemyBoss.h"

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/field/EnemySpawnController.h"
#include "battle/field/EnemyViewer.h"
#include "effects/skills/SkillButton.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/core/ListExtensions.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"

namespace glimmora {

void EnemyBoss::Wake() {
  EnemyBase::Wake();
  MoveController->OnFinishMove.Add(this, &EnemyBoss::FreezePuzzle);
  MoveController->OnFinishMove.Add(this, &EnemyBoss::RecoverHP);
  MoveController->OnFinishMove.Add(this, &EnemyBoss::ResetDamageIgnoreCount);
  // These two wait for all enemies to finish, because guards are put in cells that no enemy on the
  // field covers.
  BattleManager::OnFinishMoveAllEnemies.Add(this, &EnemyBoss::CreateBossGuard);
  BattleManager::OnFinishMoveAllEnemies.Add(this, &EnemyBoss::SetSkillButtonBroken);
}

void EnemyBoss::Setup(EType type, int64_t hp) {
  // Stat must be loaded before the base setup, which is given the weighted HP: a weight of 1.5
  // turns 200 into 300.
  Stat = DataManager::Enemy().GetBossData(type);
  EnemyBase::Setup(type, RoundTo<int64_t>(Stat.HPWeight * static_cast<float>(hp)));
}

void EnemyBoss::SetTurnedNextPoint() {
  NextPoint = Point();
  if (!CanAct()) return;
  const GridPoint step = Current(Stat.MoveOrder);
  NextPoint += step;
  if (step.y != -2) return;

  // A two-row step would land on soldiers just below. A boss at (2, 5) covers rows 5 and 6, so
  // soldiers at (2, 4) and (3, 4) are absorbed first; elites are left alone.
  const std::vector<GridPoint> cells = Points();
  for (Ref<EnemyBase> enemy : ListEnemiesOnField) {
    const bool isInTheWay = ListExtensions::Contains(cells, enemy->Point() + GridPoint(0, 1));
    if (isInTheWay && enemy->EnemyRank == EEnemy::Soldier) enemy->MergeEnemy(*this);
  }
  ZELKAudioManager::Instance->PlaySFX(LongDistanceMoveSoundClip);
}

void EnemyBoss::OnProjectileDamage(Projectile& projectile) {
  if (!IsAlive()) return;
  // A pip takes the whole shot whatever its damage, so the base class does not see it.
  // OnDamagedByProjectile is still raised, before the shield event that has the shot destroyed.
  if (DamageIgnoreCountInCurrentTurn <= 0) return EnemyBase::OnProjectileDamage(projectile);
  SetShields(DamageIgnoreCountInCurrentTurn - 1);
  EnemyViewer->ShowHit(Color::White);
  ZELKAudioManager::Instance->PlaySFX(LightShieldOffSoundClip);
  OnDamagedByProjectile(projectile);
  OnProjectCollideOnShield(projectile);
}

void EnemyBoss::OnBossDeathEffect() {
  SetShields(0);
  BattleManager::Instance->ShowEffect(BossDeathEffect, Center(), 5);
}

void EnemyBoss::FreezePuzzle() {
  if (!CanAct()) return;
  Puzzles linkable = PuzzleBoardManager::Instance->ListPuzzleOnBoard;
  std::erase_if(linkable, [](auto puzzle) { return !puzzle->Linkable; });
  for (int count = Current(Stat.freezePuzzle); count > 0 && !linkable.empty(); --count) {
    ListExtensions::Pick(linkable, true)->SetFrozen();
    ZELKAudioManager::Instance->PlaySFX(FreezePuzzleSoundClip);
  }
}

void EnemyBoss::RecoverHP() {
  const float ratio = Current(Stat.RecoveryRatio);
  if (!CanAct() || ratio <= 0) return;
  const int64_t before = RestHP;
  // With MaxHP 1000 and a ratio of 0.1, a boss at 950 ends at 1000 and shows +50.
  RestHP = std::min(SaturatingAdd(RestHP, RoundTo<int64_t>(ratio * static_cast<float>(MaxHP))), MaxHP);
  EnemyViewer->ShowHP(RestHP);
  if (RestHP > before) {
    RestartRoutine(recoveryText, ShowRecovery(RestHP - before));
    RecoverEffect->Play();
    ZELKAudioManager::Instance->PlaySFX(RecoverHPSoundClip);
  }
  OnBossEnemyRecoveredHP(*this);
}

Routine EnemyBoss::ShowRecovery(int64_t amount) {
  ui::Label& text = *FireBossRecoverText;
  const auto pose = [&text](float lowest, float t) {
    text.Object().SetLocalPosition({0, Lerp(lowest, 3.6f, AnimationCurve::EaseOut()(t)), 0});
    text.Color.a = t;
  };
  text.Text = "+" + GlimmoraExtensions::ToDamageString(amount);
  text.SetEnabled(true);
  co_await Over(0.6f, [pose](float t) { pose(0.2f, t); });
  // It blinks twice at the top.
  static constexpr float Holds[] = {0.3f, 0.1f, 0.2f, 0.1f};
  // Four flips leave the label on again, so the fade-out that follows can be seen.
  for (float hold : Holds) {
    co_await Seconds(hold);
    text.SetEnabled(!text.IsEnabled());
  }
  co_await Seconds(0.1f);
  co_await Over(0.6f, [pose](float t) { pose(1.9f, 1 - t); });
  text.SetEnabled(false);
}

void EnemyBoss::ResetDamageIgnoreCount() {
  if (!CanAct() || Stat.IgnoreAttackCount.empty()) return;
  // Sets the count rather than adding to it, so unused pips do not pile up.
  SetShields(Current(Stat.IgnoreAttackCount));
  ZELKAudioManager::Instance->PlaySFX(RecoverShieldSoundClip);
}

void EnemyBoss::SetShields(int count) {
  DamageIgnoreCountInCurrentTurn = count;
  for (int i = 0; i < std::ssize(Shield); ++i) Shield[i]->SetActive(i < count);
}

void EnemyBoss::CreateBossGuard() {
  const int count = Current(Stat.SoldierSpawnCount);
  if (!CanAct() || count <= 0) return;
  EnemySpawnController::Instance->CreateBossGuard(*this, count);
  ZELKAudioManager::Instance->PlaySFX(ToxicSoldierSpawnSoundClip);
}

void EnemyBoss::SetSkillButtonBroken() {
  auto usable = BattleManager::Instance->SkillButtons;
  std::erase_if(usable, [](auto button) { return button->IsUnusable(); });
  if (!CanAct() || Stat.breakSkillButtonSustainTurn == 0 || usable.empty()) return;
  ListExtensions::Pick(usable)->SetUnusable(Stat.breakSkillButtonSustainTurn);
  ZELKAudioManager::Instance->PlaySFX(BreakSkillButtonSoundClip);
}

}  // namespace glimmora
