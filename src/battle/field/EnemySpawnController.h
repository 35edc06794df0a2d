#pragma once

#include "engine/scene/Event.h"
#include "framework/core/ZELKSingleton.h"
#include "game/data/EnemySpawnData.h"

namespace glimmora {

class EnemyBase;
class EnemyBoss;

class EnemySpawnController : public ZELKSingleton<EnemySpawnController> {
 public:
  // Once for each guard.
  static inline Event<> OnCreateBossGuard;

  Template SoldierTemplate, EliteTemplate, BossTemplate;
  // Field points are measured in its space.
  Node EnemyFieldTransform;
  Template ToxicChildSpawnEffectTemplate;

  // They slide in from above the field.
  void SpawnEnemies(const std::vector<EnemySpawnData>& enemies);
  // Beside the boss or else behind it, as many as find a cell.
  void CreateBossGuard(const EnemyBoss& boss, int count);
  EnemyBase& CreateEnemy(EEnemy rank, GridPoint point, EType type, int64_t hp);

 private:
  void Wake() override { SetAsSingleton(*this, false); }
};

}  // namespace glimmora
