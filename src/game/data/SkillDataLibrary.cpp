/*
 * Finds a skill and reads its strength from the row of a tier. The percent grows with the level,
 * while the count depends on the tier alone. A missing row throws.
 */
#include "game/data/SkillDataLibrary.h"

#include "game/common/GlimmoraExtensions.h"
#include "game/data/TableRows.h"

namespace glimmora {

float SkillData::GetPercentValue(ETier tier, int level) const {
  const TierValue& value = RequiredRow(TierValues, &TierValue::Tier, tier);
  // With a base of 0.1 and a raise of 0.02, level 3 gives 0.1 + 0.02 * 2 = 0.14.
  return ValueAtLevel(value.BasePercent, value.RaisePercent, level);
}

int SkillData::GetCountValue(ETier tier) const { return RequiredRow(TierValues, &TierValue::Tier, tier).Counter; }

std::string SkillData::GetPercentValueString(ETier tier, int level) const {
  return GlimmoraExtensions::ToPercentString(GetPercentValue(tier, level));
}

std::string SkillData::GetCountValueString(ETier tier) const { return std::to_string(GetCountValue(tier)); }

const SkillData& SkillDataLibrary::Get(ESkill skill) const { return RequiredRow(DB, &SkillData::Skill, skill); }

}  // namespace glimmora
