#pragma once

#include "support/ShopRig.h"

namespace glimmora {

// Goes through the shop and the deck page as a sensible player who buys no packs would, and ends on the main page.
void Spend(ShopRig& game, bool takesAdRewards);

}  // namespace glimmora
