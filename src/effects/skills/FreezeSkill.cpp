/*
 * Freezes the enemies on the field and the arrival of new ones for the same number of turns, which
 * depends on the tier alone.
 */
#include "effects/skills/FreezeSkill.h"

#include "battle/BattleManager.h"
#include "battle/field/EnemyBase.h"
#include "framework/audio/ZELKAudioManager.h"
#include "game/data/SkillDataLibrary.h"

namespace glimmora {

void FreezeSkill::SetTierAndLevel(ETier tier, int /*level*/) { FreezeTurnCount = skillData->GetCountValue(tier); }

Routine FreezeSkill::InvokeSkill() {
  BattleManager::Instance->SkillEffectParent->Instantiate(EffectTemplate)->Destroy(2);
  for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) enemy->SetFrozen(FreezeTurnCount);
  // An empty field gets no sound, but the arrivals below are still held back.
  if (!EnemyBase::ListEnemiesOnField.empty()) ZELKAudioManager::Instance->PlaySFX(FreezeEnemySoundClip);
  BattleManager::Instance->FreezeSpawnNewEnemies(FreezeTurnCount);
  // Nothing is waited for; this statement is what makes the function a coroutine.
  co_return;
}

}  // namespace glimmora
