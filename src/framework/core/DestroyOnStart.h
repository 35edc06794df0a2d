/*
 * Destroys the object that carries it when Start is called.
 */
#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

class DestroyOnStart : public Component {
 public:
  void Start() override { Object().Destroy(); }
};

}  // namespace glimmora
