#pragma once

#include "framework/core/ZELKSingleton.h"

namespace glimmora {

class PuzzleBase;

// Launches shots. All that decides a shot's damage, except the critical roll, is fixed here.
class ProjectileSpawner : public ZELKSingleton<ProjectileSpawner> {
 public:
  Template ProjectileTemplate;
  // Board points are measured in its space.
  Node ProjectileParent;

  // `length` is that of the link, and 0 for the shots of a blast.
  void Fire(const PuzzleBase& puzzle, float ribbonDamageWeight, int length, std::vector<GridPoint> path);

 private:
  void Wake() override { SetAsSingleton(*this, false); }
};

}  // namespace glimmora
