/*
 * Declares the builder that fills the lobby's main page.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class MainScene;

void BuildMainPage(MainScene& scene, Node page, const std::vector<Node>& views);

}  // namespace glimmora
