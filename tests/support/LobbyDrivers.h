#pragma once

#include "support/GameRig.h"

namespace glimmora {

// Each of these begins and ends on a page of the lobby, with no popup open, unless it says otherwise.

// Scrolls to the offer and opens its popup, which it leaves open.
void OpenOffer(GameRig& game, const std::string& offer);
// Taps a button of the topmost popup, opens the chests that this brings, and closes the popups that are left.
void Conclude(GameRig& game, const std::string& button);
// Expands the slot of a cat or an item, and taps one of its buttons. A popup that this opens stays open.
void ChooseInDeck(GameRig& game, const std::string& tab, const std::string& slot, const std::string& button);
// Opens the popup that sells the next slot, and leaves it open.
void OpenSlotOffer(GameRig& game);

}  // namespace glimmora
