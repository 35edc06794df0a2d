#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace glimmora {

class Physics {
 public:
  // The first collider on the layer that lies under a screen point, or none.
  static Ref<Collider> Raycast(const Camera& camera, Vec2 screenPoint, const std::string& layer);

  // Reports each contact once, at the first fixed step in which its two colliders overlap.
  static void Step();
};

}  // namespace glimmora
