#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class BattleManager;
class PuzzleBoardManager;

// The toasts that open and close a battle, and the banners of long links and combos.
void BuildAnnouncements(Node canvas, BattleManager& battle, PuzzleBoardManager& board);

}  // namespace glimmora
