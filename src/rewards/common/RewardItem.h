#pragma once

#include <variant>

#include "game/common/Enums.h"

namespace glimmora {

// What a chest's gift or a reward card holds. A blank card holds nothing.
using RewardItem = std::variant<std::monostate, ECurrency, ECat, EEquipment>;

// A random unlocked equipment item, or cat of the tier that the kind names.
RewardItem PickUnlocked(EShopItem kind);
// A multiple of the stage's standard star reward.
int StarsForStage(int stageNumber, float weight);

// Gives the player that many. Copies of cats and equipment are left for the caller to save.
void Credit(const RewardItem& item, int count);

// "X12".
std::string ToCountString(int count);

}  // namespace glimmora
