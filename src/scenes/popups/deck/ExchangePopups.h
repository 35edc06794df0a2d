/*
 * Declares the builders of the two deck exchange popups.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildCatExchangePopup(Node root);
void BuildEquipmentExchangePopup(Node root);

}  // namespace glimmora
