#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

// Puts the ad system, on stand-in networks, on `root`, and their card under a full-screen canvas.
// Without `placeholderAds` every reward is given at once and the card is never shown.
void BuildAds(Node root, Node cardParent, bool placeholderAds);

}  // namespace glimmora
