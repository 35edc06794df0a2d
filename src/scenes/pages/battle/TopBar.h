#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class BattleHud;

// The pause window darkens the whole screen, so it needs a canvas that is not boxed.
Ref<BattleHud> BuildTopBar(Node canvas, Node fullScreenCanvas);

}  // namespace glimmora
