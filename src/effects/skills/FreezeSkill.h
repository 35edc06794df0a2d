#pragma once

#include "effects/skills/SkillBase.h"
#include "engine/services/Audio.h"

namespace glimmora {

// Freezes every enemy, and holds back the rows still to come for as long.
class FreezeSkill : public SkillBase {
 public:
  // Shown over the whole field.
  Template EffectTemplate;
  AudioClip FreezeEnemySoundClip;

  void SetTierAndLevel(ETier tier, int level) override;
  Routine InvokeSkill() override;

 private:
  int FreezeTurnCount = 0;
};

}  // namespace glimmora
