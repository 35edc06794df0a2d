#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class MainScene;

// The gear, at the right end of a bar, and the three popups behind it.
void BuildSettings(MainScene& scene, Node bar);

}  // namespace glimmora
