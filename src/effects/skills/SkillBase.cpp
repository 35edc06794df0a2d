/*
 * Resolves the Skill id to its shared table row on waking, and to the cat's attack in the player's
 * battle data whenever asked.
 */
#include "effects/skills/SkillBase.h"

#include "battle/BattleManager.h"
#include "game/data/DataManager.h"
#include "game/data/TableRows.h"

namespace glimmora {

void SkillBase::Wake() { skillData = &DataManager::Skill().Get(Skill); }

float SkillBase::StandardDamage() const {
  return RequiredRow(BattleManager::ListPlayerBattleData, &BattleManager::PlayerBattleData::Skill, Skill)
      .StandardDamage;
}

}  // namespace glimmora
