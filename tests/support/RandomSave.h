#pragma once

#include "engine/services/Store.h"

namespace glimmora {

// The save of a player somewhere on the way: rich or poor, with any stage, collection, deck and equipment.
// It plays an earlier run, so call it before this process has a rig.
Store::Values RandomSave(uint64_t seed);

}  // namespace glimmora
