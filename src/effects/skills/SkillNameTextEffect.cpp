/*
 * Scales the banner in along Curve, holds it and scales it out, about a second in all, then
 * disables it, which returns it to the pool.
 */
#include "effects/skills/SkillNameTextEffect.h"

namespace glimmora {

void SkillNameTextEffect::Setup(const std::string& key, Color color) {
  SetActive(true);
  SkillNameLabel->SetKey(key);
  Text->Color = color;
  StartRoutine(Show());
}

Routine SkillNameTextEffect::Show() {
  co_await Over(0.2f, [this](float t) { Object().LocalScale = Vec3(Curve(t)); });
  co_await Seconds(0.6f);
  co_await Over(0.2f, [this](float t) { Object().LocalScale = Vec3(Curve(1 - t)); });
  SetActive(false);
}

}  // namespace glimmora
