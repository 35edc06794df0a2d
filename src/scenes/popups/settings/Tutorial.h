/*
 * Declares the builder that fills a root with the tutorial.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildTutorialPopup(Node root);

}  // namespace glimmora
