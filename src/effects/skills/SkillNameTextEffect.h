#pragma once

#include "effects/PooledEffect.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Label.h"
#include "framework/localization/ZELKLocalizer.h"

namespace glimmora {

// The banner that names a skill as it is cast.
class SkillNameTextEffect : public PooledEffect<SkillNameTextEffect> {
 public:
  Ref<ui::Label> Text;
  Ref<ZELKLocalizer> SkillNameLabel;
  // The scale, on the way in and back.
  AnimationCurve Curve;

  void Setup(const std::string& key, Color color);

 private:
  Routine Show();
};

}  // namespace glimmora
