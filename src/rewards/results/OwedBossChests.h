#pragma once

#include <functional>
#include <vector>

#include "game/common/Enums.h"

namespace glimmora {

// Boss chests that the player has confirmed on the clear page and that the chest page has not opened yet, the oldest
// first, with the royal chest that the confirmation's keys fill after its boss chest. They are stored in the frame of
// the confirmation, with its royal keys, so a run that ends before the chest page loses none.
std::vector<EChest> OwedBossChests();
// A royal chest is owed once at most: the keys open one at a time.
void OweBossChest(EChest chest);
// For a new player.
void ForgetOwedBossChests();

// Opens one of them on the chest page; `then` follows its confirmation. A royal chest also takes the keys that filled
// it, and the clear page opens one this way also when none is owed.
void OpenOwedBossChest(EChest chest, std::function<void()> then);

}  // namespace glimmora
