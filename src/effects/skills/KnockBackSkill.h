#pragma once

#include "effects/skills/SkillBase.h"
#include "engine/services/Audio.h"

namespace glimmora {

// Blows every enemy up the field, as far as those behind it leave room.
class KnockBackSkill : public SkillBase {
 public:
  // The wind, which places itself.
  Template EffectTemplate;
  // Seconds between two rows, and of one enemy's slide.
  float Delay = 0.06f, EachDuration = 0.3f;
  AudioClip WindSoundClip;

  void SetTierAndLevel(ETier tier, int level) override;
  Routine InvokeSkill() override;

 private:
  void ShowWind() const;

  int knockbackAmount = 0;
};

}  // namespace glimmora
