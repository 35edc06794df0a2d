#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class MainScene;

// The page "SHOP" and the popups that sell something.
void BuildShopPage(MainScene& scene, Node page, const std::vector<Node>& views);

}  // namespace glimmora
