#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class BattleManager;
class Camera;

// The enemy field, the board and the shots between them, in world units.
void BuildBattlefield(Node layer, Ref<Camera> camera, BattleManager& battle);

}  // namespace glimmora
