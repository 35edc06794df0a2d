/*
 * Declares builders that each turn a given root into one battle text.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildDamageText(Node root);
void BuildCriticalText(Node root);
void BuildArrowText(Node root);
void BuildPaintText(Node root);

}  // namespace glimmora
