#pragma once

#include "battle/Grid.h"
#include "engine/physics/Collider.h"

namespace glimmora {

// A collider, still without a shape, that tells its object's components of the enemies that enter it.
inline Ref<Collider> EnemySensor(Node object) {
  auto& sensor = object->Add<Collider>();
  sensor.Detects = layers::Enemy;
  return sensor;
}

}  // namespace glimmora
