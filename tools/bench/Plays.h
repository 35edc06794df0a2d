#pragma once

#include "support/SkillRig.h"

namespace glimmora {

// A full field under meteors, and a link of the whole board with its shots and powder. `frame` must step the game
// once; it is called from the link's first piece until the enemies' turn.
void PlayHeaviestMoment(SkillRig& game, const std::function<void()>& frame);

// Shows every page, every popup, every skill and every boss. Throws RigFailure if it missed a page or a popup.
void TourTheGame(SkillRig& game);

// From the lobby through the next stage and its result page, and home again, with cats that keep up with the stages.
void PlayNextStage(BattleRig& game);

}  // namespace glimmora
