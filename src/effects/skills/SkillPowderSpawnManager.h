#pragma once

#include "engine/render/Camera.h"
#include "framework/core/ZELKSingleton.h"
#include "game/common/Enums.h"

namespace glimmora {

// Turns finished shots into powder that flies to their cats' skill buttons.
class SkillPowderSpawnManager : public ZELKSingleton<SkillPowderSpawnManager> {
 public:
  Ref<Camera> EnemyCamera, EffectCamera, UICamera;
  Template SkillPowderSpawnerTemplate, SkillPowderTemplate;
  Node SkillEffectParent;

  // `sp` is a share of a full gauge, for the button in deck slot `index`.
  void CreateSkillPowderSpawner(EType type, const SceneObject& projectile, int index, float sp,
                                const SceneObject& destination);
  // Makes no grain for a full gauge.
  void CreateSkillPowder(EType type, Vec3 spawnPosition, Vec3 destination);

 private:
  void Wake() override { SetAsSingleton(this, false); }
};

}  // namespace glimmora
