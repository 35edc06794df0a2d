#pragma once

#include "support/GameRig.h"

namespace glimmora {

// From the closed chest to its complete summary.
void RevealChest(GameRig& game);
// The same, and confirms it.
void OpenChest(GameRig& game);

}  // namespace glimmora
