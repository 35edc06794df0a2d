/*
 * Works out the cloud's turns and damage when the tier and level are set, and hands them over when
 * the skill is invoked.
 */
#include "effects/skills/CloudSkill.h"

#include "effects/skills/PoisonCloudObject.h"
#include "effects/skills/SkillQueueController.h"
#include "game/data/SkillDataLibrary.h"

namespace glimmora {

void CloudSkill::SetTierAndLevel(ETier tier, int level) {
  sustainTurnCount = skillData->GetCountValue(tier);
  damage = RoundTo<int64_t>(StandardDamage() * skillData->GetPercentValue(tier, level));
}

Routine CloudSkill::InvokeSkill() {
  constexpr int PoisonTurnCount = 4;
  auto& cloud = PoisonCloudObject::Unique;
  // A cloud that exists is set up again, which adds the new turns to those it has left.
  if (!cloud) cloud = SkillQueueController::Instance->SkillEffectParent->Instantiate<PoisonCloudObject>(CloudTemplate);
  cloud->Setup(sustainTurnCount, PoisonTurnCount, damage);
  co_await Seconds(0.3f);
}

}  // namespace glimmora
