/*
 * Declares the builders of the four purchase popups and the daily free reward popup.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildBuyChestPopup(Node root);
void BuildBuyStarPopup(Node root);
void BuildBuyDailyPopup(Node root);
void BuildBuyEquipmentSlotPopup(Node root);
void BuildDailyFreeRewardPopup(Node root);

}  // namespace glimmora
