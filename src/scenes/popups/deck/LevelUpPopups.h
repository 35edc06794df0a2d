/*
 * Declares the builders of the two level-up popups.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildCatLevelUpPopup(Node root);
void BuildEquipmentLevelUpPopup(Node root);

}  // namespace glimmora
