#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class BattleManager;
class Camera;

// The enemy field, the board and the shots between them, in world units. A boss in the top row, which the top bar
// covers, is drawn in the camera's layer of that order.
void BuildBattlefield(Node layer, Ref<Camera> camera, BattleManager& battle, int arrivedBossOrder);

}  // namespace glimmora
