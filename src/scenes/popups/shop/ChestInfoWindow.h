/*
 * Declares the builder of the chest contents popup.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildChestInfoPopup(Node root);

}  // namespace glimmora
