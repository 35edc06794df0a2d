/*
 * Keeps one poison cloud over a row for a number of enemy turns. Setup starts or prolongs it and
 * poisons those already in the row, the trigger poisons those that enter later, and each enemy
 * turn takes one from restTurn until the cloud disperses.
 */
#include "effects/skills/PoisonCloudObject.h"

#include "battle/BattleManager.h"
#include "battle/field/EnemyBase.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/core/ListExtensions.h"

namespace glimmora {

void PoisonCloudObject::Wake() {
  BattleManager::OnEnemyTurnStart.Add(this, &PoisonCloudObject::SubtractRestTurn);
  BattleManager::OnFinishBattle.Add(this, &PoisonCloudObject::ResetCloud);
}

void PoisonCloudObject::Setup(int turnCount, int damageSustainTurnCount, int64_t damage) {
  SetActive(true);
  // A dispersal still under way would otherwise switch the renewed cloud off.
  dispersing.Stop();
  Coll->SetEnabled(true);
  // Must come before the turns are added: with some left, the smoke is still playing.
  if (restTurn <= 0) CloudSmoke->Play();
  CloudExplosion->Play();
  ZELKAudioManager::Instance->PlaySFX(ExplosionSoundClip);

  DamageSustainTurnCount = damageSustainTurnCount;
  PoisonDamage = damage;
  restTurn += turnCount;

  poisonedByTheCast.clear();
  castBeforeThisStep = true;
  for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) {
    // Looks at the cells an enemy covers, so a large one that stands lower but reaches into the
    // row is hit too.
    if (!ListExtensions::Contains(enemy->Points(), GridPoint(enemy->Point().x, Row))) continue;
    poisonedByTheCast.push_back(enemy);
    Poison(*enemy);
    // The cast also deals one hit at once, which an enemy that enters later does not take.
    enemy->DamagedByPoison(PoisonDamage);
  }
}

void PoisonCloudObject::FixedUpdate() {
  // The step after a cast reports those that the cast found in the row, unless they touched the cloud already.
  // From the next step on, every report is an enemy that enters.
  if (!std::exchange(castBeforeThisStep, false)) poisonedByTheCast.clear();
}

void PoisonCloudObject::OnTriggerEnter(Collider& other) {
  auto* enemy = other.Object().Get<EnemyBase>();
  // An erased entry means the cast has poisoned this enemy already. It is gone from the list now,
  // so its next entry counts.
  if (enemy && std::erase(poisonedByTheCast, Ref(*enemy)) == 0) Poison(*enemy);
}

void PoisonCloudObject::Poison(EnemyBase& enemy) { enemy.SetPoisoned(DamageSustainTurnCount, PoisonDamage); }

void PoisonCloudObject::SubtractRestTurn() {
  // The cloud stays subscribed after it is over, so zero must neither count down nor start a
  // second dispersal.
  if (restTurn > 0 && --restTurn == 0) dispersing = StartRoutine(Disperse());
}

Routine PoisonCloudObject::Disperse() {
  // The trigger goes first, so that the fading smoke poisons nobody.
  Coll->SetEnabled(false);
  CloudSmoke->Stop();
  co_await Seconds(5);
  SetActive(false);
}

void PoisonCloudObject::ResetCloud() {
  restTurn = 0;
  SetActive(false);
}

void PoisonSkullEffectObject::Setup() {
  SetActive(true);
  Skull->Play();
}

void PoisonSkullEffectObject::Update() {
  if (!Skull->IsPlaying()) SetActive(false);
}

}  // namespace glimmora
