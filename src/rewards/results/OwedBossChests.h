#pragma once

#include <functional>
#include <vector>

#include "game/common/Enums.h"

namespace glimmora {

// Boss chests that a boss clear has earned and that the chest page has not opened yet, the oldest first, with the
// royal chest that the clear's keys fill after its boss chest. They are stored in the frame that stores the stage as
// won, with its royal keys, so a run that ends before the chest page loses none.
std::vector<EChest> OwedBossChests();
void OweBossChest(EChest chest);
// Owes the royal chest once the player's keys reach its need; the keys held then are those that it takes. A royal
// chest is owed once at most: the keys open one at a time, and keys earned while it is owed stay with the player.
void OweRoyalChestIfFilled();
// The keys that the next royal chest needs.
int KeysForRoyalChest();
// For a new player.
void ForgetOwedBossChests();

// Opens one of them on the chest page; `then` follows its confirmation. A royal chest also takes the keys that filled
// it, and the clear page opens one this way also when none is owed.
void OpenOwedBossChest(EChest chest, std::function<void()> then);

}  // namespace glimmora
