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
  dispersing.Stop();
  Coll->SetEnabled(true);
  if (restTurn <= 0) CloudSmoke->Play();
  CloudExplosion->Play();
  ZELKAudioManager::Instance->PlaySFX(ExplosionSoundClip);

  DamageSustainTurnCount = damageSustainTurnCount;
  PoisonDamage = damage;
  restTurn += turnCount;

  poisonedByThisCast.clear();
  for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) {
    if (!ListExtensions::Contains(enemy->Points(), GridPoint(enemy->Point().x, Row))) continue;
    Poison(*enemy);
    enemy->DamagedByPoison(PoisonDamage);
  }
}

void PoisonCloudObject::OnTriggerEnter(Collider& other) {
  if (auto* enemy = other.Object().Get<EnemyBase>()) Poison(*enemy);
}

void PoisonCloudObject::Poison(EnemyBase& enemy) {
  if (ListExtensions::Contains(poisonedByThisCast, Ref(enemy))) return;
  poisonedByThisCast.push_back(enemy);
  enemy.SetPoisoned(DamageSustainTurnCount, PoisonDamage);
}

void PoisonCloudObject::SubtractRestTurn() {
  if (restTurn > 0 && --restTurn == 0) dispersing = StartRoutine(Disperse());
}

Routine PoisonCloudObject::Disperse() {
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
