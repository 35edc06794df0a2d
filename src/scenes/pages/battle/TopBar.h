#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class BattleHud;

// A boss that has just arrived lies over the bar's panel and under its contents, which are drawn in the canvas's
// camera at `contentsOrder`. The quick info lies over both. The pause window darkens the whole screen, so it needs a
// canvas that is not boxed.
Ref<BattleHud> BuildTopBar(Node canvas, int contentsOrder, Node infoCanvas, Node fullScreenCanvas);

}  // namespace glimmora
