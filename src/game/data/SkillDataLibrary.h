#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"

namespace glimmora {

struct SkillData {
  // Each skill decides what its count and its percent, a fraction, mean.
  struct TierValue {
    ETier Tier{};
    int Counter = 0;
    float BasePercent = 0;
    float RaisePercent = 0;
    GLIMMORA_FIELDS(Tier, Counter, BasePercent, RaisePercent);
  };

  EType Type{};
  ESkill Skill{};
  // Not in the file: it comes from `DataManager::SkillObjects`.
  Template SkillObject;
  std::vector<TierValue> TierValues;
  std::string SkillNameKey;
  // Its text takes the count as {0} and the percent as {1}.
  std::string SkilDescriptionKey;
  GLIMMORA_FIELDS(Type, Skill, TierValues, SkillNameKey, SkilDescriptionKey);

  float GetPercentValue(ETier tier, int level) const;
  int GetCountValue(ETier tier) const;
  std::string GetPercentValueString(ETier tier, int level) const;
  std::string GetCountValueString(ETier tier) const;
};

struct SkillDataLibrary {
  std::vector<SkillData> DB;
  GLIMMORA_FIELDS(DB);

  const SkillData& Get(ESkill skill) const;
};

}  // namespace glimmora
