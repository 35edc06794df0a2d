#pragma once

#include "engine/math/Random.h"

namespace glimmora::RandomExtensions {

// `chance` runs from 0 to 1.
inline bool Hit(float chance) { return Random::Value() < chance; }

}  // namespace glimmora::RandomExtensions
