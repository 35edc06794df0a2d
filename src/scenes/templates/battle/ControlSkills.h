#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildFreezeSkill(Node root);
void BuildKnockBackSkill(Node root);
void BuildChargeSkill(Node root);

// Shown on a skill button that is given points.
Template ChargeFlash(Color color);

}  // namespace glimmora
