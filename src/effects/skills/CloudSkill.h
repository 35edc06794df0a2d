#pragma once

#include "effects/skills/SkillBase.h"

namespace glimmora {

// Lays the poison cloud over the middle row, or renews it.
class CloudSkill : public SkillBase {
 public:
  Template CloudTemplate;

  void SetTierAndLevel(ETier tier, int level) override;
  Routine InvokeSkill() override;

 private:
  int sustainTurnCount = 0;
  int64_t damage = 0;
};

}  // namespace glimmora
