#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class BattleHud;

// The quick info lies over a boss that has just arrived, which lies over the bar. The pause window darkens the whole
// screen, so it needs a canvas that is not boxed.
Ref<BattleHud> BuildTopBar(Node canvas, Node infoCanvas, Node fullScreenCanvas);

}  // namespace glimmora
