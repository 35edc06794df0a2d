#pragma once

#include <map>

#include "effects/PooledEffect.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/Enums.h"

namespace glimmora {

// One grain on its way to a skill button. It is decoration: the points do not depend on it.
class SkillPointPowder : public PooledEffect<SkillPointPowder> {
 public:
  Ref<SpriteRenderer> Main;
  // Each grain's progress along an axis is a random blend of that axis's two curves.
  AnimationCurve XCurve_0, XCurve_1, YCurve_0, YCurve_1;
  float MinDuration = 0.7f, MaxDuration = 0.8f;
  // The world point where it lands.
  Vec3 Destination{0};
  std::map<EType, Sprite> TypeSprites;

  void Setup(EType type, Vec3 destination);

 private:
  Routine Fly();
};

// Sprays the grains of one shot, and adds its skill points when they are about to arrive.
class SkillPointPowderSpawner : public PooledEffect<SkillPointPowderSpawner> {
 public:
  void Setup(EType type, int index, int count, float amount, Vec3 destination);

 private:
  Routine Spray(EType type, int count, Vec3 destination);
  Routine FillButton(int index, float amount, RoutineHandle spray);
};

}  // namespace glimmora
