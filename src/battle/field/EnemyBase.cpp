/*
 * Runs an enemy from its setup to its removal. Hits by projectile, ratio, value and poison all
 * meet in TakeDamage, which weighs them, and CalcDamage then leads to a hurt or to Die. In a turn,
 * SetTurnedNextPoint has to come before MoveByTurn, which goes to the point it chose.
 * ListEnemiesOnField holds enemies from Wake until they are destroyed or merged, and
 * destroyedOnPlay decides whether the removal is announced.
 */
#include "battle/field/EnemyBase.h"

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "battle/field/EnemyAnimator.h"
#include "battle/field/EnemyViewer.h"
#include "battle/field/Projectile.h"
#include "engine/physics/Collider.h"
#include "framework/audio/ZELKAudioManager.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"

namespace glimmora {

void EnemyDamageDetector::OnTriggerEnter(Collider& other) {
  if (const Ref<Projectile> projectile = Projectile::Of(other)) OnDamageByProjectile(*projectile);
}

bool EnemyBase::IsEnemiesMoveFinished() {
  return std::ranges::none_of(ListEnemiesOnField, [](auto enemy) { return enemy->IsMoving(); });
}

bool EnemyBase::IsEnemiesAnimationFinished() {
  // Breathing isn't asked about, since it goes on until stopped. An empty field counts as
  // finished.
  return std::ranges::none_of(ListEnemiesOnField, [](auto enemy) {
    return enemy->EnemyAnimator->IsHurting() || enemy->EnemyAnimator->IsDying();
  });
}

std::vector<GridPoint> EnemyBase::Points() const {
  const GridPoint point = Point();
  if (EnemyRank != EEnemy::Boss) return {point};
  // Point is the lower left of a boss's four: at (2, 4) it also covers (3, 4), (2, 5) and (3, 5).
  return {point, point + GridPoint(1, 0), point + GridPoint(0, 1), point + GridPoint(1, 1)};
}

Vec3 EnemyBase::Center() const { return EnemyAnimator->Object().Position(); }

void EnemyBase::Wake() {
  ListEnemiesOnField.push_back(this);
  BattleManager::OnPlayerTurnStart.Add(this, &EnemyBase::CalcPoisonDamage);
  Object().Get<EnemyDamageDetector>()->OnDamageByProjectile.Add(this, &EnemyBase::OnProjectileDamage);
  EnemyAnimator->OnFinishHurtAnimation.Add(this, &EnemyBase::OnIdleState);
  EnemyAnimator->OnStartEnemyDeath.Add(Ice.Get(), &EnemyIceController::Hide);
  EnemyAnimator->OnEnemyDeath.Add(this, &EnemyBase::Death);
}

void EnemyBase::OnDestroy() {
  // Erased first, so that the check for an empty field doesn't count this enemy.
  std::erase(ListEnemiesOnField, Ref(this));
  if (!destroyedOnPlay) return;
  OnFieldEnemiesCountDecreaseByAttackOrMerge();
  if (ListEnemiesOnField.empty()) OnClearEnemiesOnField();
}

void EnemyBase::ClearedBySetup() {
  // Keeps OnDestroy quiet even for an enemy already dying. Stopping the routines then keeps a
  // merge from setting the flag again.
  destroyedOnPlay = false;
  StopAllRoutines();
  Object().Destroy();
}

// EnemyRank must be set before, as the skin and the idle depend on it.
void EnemyBase::Setup(EType type, int64_t hp) {
  MaxHP = RestHP = hp;
  EnemyType = type;
  const auto& skin = DataManager::Enemy().Get(type).Get(EnemyRank);
  Blinker->SetEyes(skin.Open, skin.Closed);
  EnemyViewer->UpdateSkin(skin.Body, skin.Fill);
  EnemyViewer->ShowHP(RestHP);
  Ice->Hide();
  OnIdleState();
}

void EnemyBase::OnIdleState() {
  if (IsAlive()) EnemyAnimator->PlayIdle(EnemyRank, IsFrozen());
}

void EnemyBase::FirstMoveFromCeiling() {
  if (IsAlive()) MoveController->MoveTo({Point().x, FieldRowCount - 1});
}

void EnemyBase::SetTurnedNextPoint() {
  if (!IsAlive()) return;
  NextPoint = IsFrozen() ? Point() : Point() + MoveDistance;
  if (IsFrozen() || EnemyRank != EEnemy::Elite) return;
  // An elite at (3, 4) swallows a soldier at (3, 3), before either has moved this turn.
  const auto prey = std::ranges::find_if(ListEnemiesOnField, [this](auto enemy) {
    return enemy->EnemyRank == EEnemy::Soldier && enemy->Point() == Point() - GridPoint(0, 1);
  });
  if (prey != ListEnemiesOnField.end()) (*prey)->MergeEnemy(*this);
}

void EnemyBase::MoveByTurn() {
  if (!IsAlive()) return;
  // A turn spent in the ice, even the one that breaks it, brings no move.
  if (IsFrozen()) return CheckToBreakIce();
  if (NextPoint.y < 0) OnEnemyIsToPenetrateBorder();
  MoveController->MoveTo(NextPoint);
  ++moveIndex;
}

void EnemyBase::ForceKnockbackTo(GridPoint point, float duration) {
  if (!IsAlive()) return;
  if (duration <= 0) return MoveController->SetPoint(point);
  RestartRoutine(knockBack, KnockBack(point, duration));
}

Routine EnemyBase::KnockBack(GridPoint point, float duration) {
  const Vec3 from = GlimmoraExtensions::ToBoardPosition(Point()), to = GlimmoraExtensions::ToBoardPosition(point);
  co_await Over(duration,
                [this, from, to](float t) { Object().SetLocalPosition(Lerp(from, to, SmoothStep(0, 1, t))); });
  MoveController->SetPoint(point);
  // Poison that hasn't hurt yet does so on landing and uses up no turn: 3 turns of poison then
  // make four hits.
  if (poisoned > 0 && !poisonInitialized) DamagedByPoison(poisonDamage);
}

void EnemyBase::OnProjectileDamage(Projectile& projectile) {
  if (!IsAlive()) return;
  const auto [critical, damage] = projectile.Damage();
  TakeDamage(projectile.ProjectileType, damage, critical, "");
  OnDamagedByProjectile(projectile);
  OnDeathByProjectile(projectile, death);
}

void EnemyBase::RatioDamage(EType type, float ratio) {
  // A share of MaxHP, not of what is left: 0.25 of 2000 is 500, even at a RestHP of 600.
  TakeDamage(type, RoundTo<int64_t>(static_cast<float>(MaxHP) * ratio), false, type == EType::Dark ? "MINEBOMB" : "");
}

void EnemyBase::ValueDamage(EType type, int64_t damage) {
  TakeDamage(type, damage, false, type == EType::Fire ? "METEOR" : "");
}

void EnemyBase::TakeDamage(EType type, int64_t damage, bool critical, const std::string& cause) {
  if (!IsAlive()) return;
  const float weight = DataManager::Type().Get(EnemyType).GetDamageWeight(type);
  // With a weight of 0.5 and the debuffed rate of 1.5, 100 becomes 75. OnDamaged goes out before
  // RestHP falls.
  const auto finalDamage = RoundTo<int64_t>(weight * static_cast<float>(damage) * debuffedDamageRate);
  OnDamaged(*this, finalDamage, type, EnemyType, critical);
  if (type == EnemyType) RestartRoutine(shieldFlash, ShowShield());
  EnemyViewer->ShowHit(DataManager::Type().Get(type).Color);
  CalcDamage(finalDamage, cause);
}

void EnemyBase::CalcDamage(int64_t finalDamage, const std::string& cause) {
  RestHP -= finalDamage;
  EnemyViewer->ShowHP(RestHP);
  // Exactly 0 is death too. The hurt and OnAliveAfterDamage are then left out.
  if (RestHP <= 0) return Die(cause);
  ZELKAudioManager::Instance->PlaySFX(HurtSoundClip);
  OnAliveAfterDamage(*this);
  EnemyAnimator->PlayHurt(IsFrozen());
}

void EnemyBase::Die(const std::string& cause) {
  death = destroyedOnPlay = true;
  ZELKAudioManager::Instance->PlaySFX(DeathSoundClip);
  // The object stays for its death animation, and projectiles would go on touching it.
  Object().Get<Collider>()->SetEnabled(false);
  EnemyAnimator->PlayDie();
  EnemyViewer->ShowDeath(DataManager::Type().Get(EnemyType).Color);
  DamageShield->SetActive(false);
  BattleManager::Instance->ShowDeathEffect(Object().Position(), cause);
  OnBossDeathEffect();
}

Routine EnemyBase::ShowShield() {
  DamageShield->SetEnabled(true);
  co_await Over(1.5f, [this](float t) { DamageShield->Color = Color::White.WithAlpha(1 - t); });
  DamageShield->SetEnabled(false);
}

void EnemyBase::SetPoisoned(int sustainTurnCount, int64_t damage) {
  if (!IsAlive()) return;
  // Only fresh poison sets the damage: 2 turns of 50 and then 3 of 80 make 5 turns of 50.
  if (poisoned <= 0) poisonDamage = damage;
  poisoned += sustainTurnCount;
}

void EnemyBase::CalcPoisonDamage() {
  if (poisoned <= 0) return;
  DamagedByPoison(poisonDamage);
  // Comes after the damage, which sets the flag, so that the next poisoning starts afresh.
  if (--poisoned == 0) poisonInitialized = false;
}

void EnemyBase::DamagedByPoison(int64_t poisonedDamage) {
  if (!IsAlive()) return;
  BattleManager::Instance->ShowEnemyPoisoned(Center(), EnemyRank == EEnemy::Boss ? 2 : 1);
  ValueDamage(EType::Toxic, poisonedDamage);
  poisonInitialized = true;
}

void EnemyBase::SetFrozen(int frozenTurnCount) {
  if (!IsAlive()) return;
  FrozenTurn += frozenTurnCount;
  if (IsFrozen()) Ice->Show();
  OnIdleState();
}

void EnemyBase::CheckToBreakIce() {
  // Frozen for 2, an enemy loses two moves and breaks free at the second.
  if (--FrozenTurn > 0) return;
  Ice->Break();
  ZELKAudioManager::Instance->PlaySFX(IceBrekingSoundClip);
  OnIdleState();
}

void EnemyBase::SetDebuff(int turn) {
  if (!IsAlive() || turn == 0) return;
  DebuffSweat->Play();
  debuffedDamageRate = 1.5f;
}

void EnemyBase::MergeEnemy(EnemyBase& eater) {
  if (!IsAlive()) return;
  toBeMerged = true;
  Object().Get<Collider>()->SetEnabled(false);
  AddToEnemy = eater;
  StartRoutine(MergeInto());
}

Routine EnemyBase::MergeInto() {
  const Vec3 start = Object().Position();
  co_await Over(0.3f, [this, start](float t) {
    // The cube holds the shrinking back: half way, the scale is still 0.875.
    Object().LocalScale = Vec3(1 - t * t * t);
    if (AddToEnemy) Object().SetPosition(Lerp(start, AddToEnemy->Center(), t));
  });
  OnEndMergeTargetAnimation();
}

void EnemyBase::OnEndMergeTargetAnimation() {
  if (AddToEnemy) AddToEnemy->MergeHP(RestHP);
  destroyedOnPlay = true;
  std::erase(ListEnemiesOnField, Ref(this));
  Object().Destroy();
}

void EnemyBase::MergeHP(int64_t hp) {
  if (!IsAlive()) return;
  // May pass MaxHP, which stays as it is: 300 plus 400 is 700 for an enemy of 500. The saturating
  // sum stops at the type's limit instead of overflowing.
  RestHP = SaturatingAdd(RestHP, hp);
  EnemyViewer->ShowHP(RestHP);
}

}  // namespace glimmora
