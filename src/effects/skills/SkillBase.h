#pragma once

#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace glimmora {

struct SkillData;

// One deck cat's skill, created for one battle.
class SkillBase : public Component {
 public:
  ESkill Skill{};

  virtual void SetTierAndLevel(ETier tier, int level) = 0;
  // Ends when the skill's effect is over.
  virtual Routine InvokeSkill() = 0;

 protected:
  // The attack of the deck cat that has this skill.
  float StandardDamage() const;

  const SkillData* skillData = nullptr;

 private:
  void Wake() override;
};

}  // namespace glimmora
