/*
 * Declares the builder that makes a stage path under a parent node.
 */
#pragma once

#include "scenes/widgets/Widget.h"

namespace glimmora {

Widget<SceneObject> StagePath(Node parent);

}  // namespace glimmora
