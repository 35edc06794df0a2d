/*
 * Declares the builders of the two deck detail popups.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildCatInfoPopup(Node root);
void BuildEquipmentInfoPopup(Node root);

}  // namespace glimmora
