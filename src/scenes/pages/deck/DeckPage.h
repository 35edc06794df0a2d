#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class MainScene;

// Adds the page "DECK" with those views, and its popups.
void BuildDeckPage(MainScene& scene, Node page, const std::vector<Node>& views);

}  // namespace glimmora
