#pragma once

#include "effects/PooledEffect.h"
#include "effects/equipment/EquipmentBase.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace glimmora {

// After the enemies have moved, lights a flame under each cell that they cover in the row next to the board.
class FlameEquipment : public EquipmentBase {
 public:
  Template FlameTemplate;

 private:
  void Wake() override;
  void Fire();
};

// Burns the first enemy that it touches.
class FlameEffectObject : public PooledEffect<FlameEffectObject> {
 public:
  Ref<ParticleSystem> Flame;
  Ref<Collider> Coll;
  // A share of the enemy's maximum hit points.
  float Ratio = 0;

  void Setup(float ratio);

 private:
  void OnTriggerEnter(Collider& other) override;
  void Update() override;
};

}  // namespace glimmora
