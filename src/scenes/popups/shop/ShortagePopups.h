/*
 * Declares the builders that fill a root node with a shortage popup.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildLackOfRubyPopup(Node root);
void BuildLackOfStarPopup(Node root);

}  // namespace glimmora
