#pragma once

#include "effects/skills/SkillBase.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Audio.h"

namespace glimmora {

class SkillButton;

// Adds skill points to the other three buttons.
class ChargeSkill : public SkillBase {
 public:
  Template OnButtonChargeEffectTemplate, ElectricShockEffectTemplate;
  AudioClip SkillPointChargingSoundClip;

  // The other three deck slots; none for an index that is no slot.
  static std::vector<int> RestIndex(int index);

  void SetTierAndLevel(ETier tier, int level) override;
  Routine InvokeSkill() override;

 private:
  void ShootBolts(const SkillButton& source) const;

  float chargeRatio = 0;
};

// A lightning bolt, which shows another of its sprites in every frame.
class ChargeThunderObject : public Component {
 public:
  std::vector<Sprite> Sprites;
  Ref<SpriteRenderer> SR;

  void Setup(Vec3 start, Vec3 end);

 private:
  void Update() override;
  int RandomIndex() const;

  int index = 0;
};

}  // namespace glimmora
