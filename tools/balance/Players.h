#pragma once

#include "Run.h"

// Each plays a new game in this process.
namespace glimmora {

// These never spend, and play each of their stages once, whatever came of the one before.
// The starting deck, on stages 1 to 5 and 13 to 15.
Run PlayStarter(uint64_t seed);
// The same deck on stages 1 to 5, in the hands of someone who sees only short links.
Run PlayNovice(uint64_t seed);
// The first cats of Light and Dark, on the two stages from the one that has unlocked both.
Run PlayLightAndDark(uint64_t seed);

// A career ends with the boss of this stage, the last of the seven.
inline constexpr int LastCareerStage = 35;
// These play on from stage 1, spending all that they win.
Run PlayCareerWithoutAds(uint64_t seed);
Run PlayCareerWithAds(uint64_t seed);
Run PlayNoviceCareerWithAds(uint64_t seed);

}  // namespace glimmora
