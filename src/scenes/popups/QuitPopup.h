/*
 * Declares the builder that fills a root with the quit popup.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildQuitPopup(Node root);

}  // namespace glimmora
