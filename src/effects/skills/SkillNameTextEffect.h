#pragma once

#include "effects/PooledEffect.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Label.h"
#include "framework/localization/ZELKLocalizer.h"

namespace glimmora {

// The banner that names a skill as it is cast.
class SkillNameTextEffect : public Component {
 public:
  // The idle banners.
  static inline ReusableObject<SkillNameTextEffect> Queue;

  Ref<ui::Label> Text;
  Ref<ZELKLocalizer> SkillNameLabel;
  // The scale, on the way in and back.
  AnimationCurve Curve;

  void Setup(const std::string& key, Color color);

 private:
  void OnDisable() override { ReturnToPool(*this, Queue); }
  Routine Show();
};

}  // namespace glimmora
