#pragma once

#include <functional>
#include <vector>

#include "game/common/Enums.h"

namespace glimmora {

// Boss chests that the player has confirmed on the clear page and that the chest page has not opened yet, the oldest
// first. They are stored in the frame of the confirmation, with its royal keys, so a run that ends before the chest
// page loses none.
std::vector<EChest> OwedBossChests();
void OweBossChest(EChest chest);

// Opens one of them on the chest page; `then` follows its confirmation.
void OpenOwedBossChest(EChest chest, std::function<void()> then);

}  // namespace glimmora
