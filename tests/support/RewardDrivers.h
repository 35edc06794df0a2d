#pragma once

#include <functional>
#include <map>
#include <set>

#include "rewards/common/RewardItem.h"
#include "support/GameRig.h"

namespace glimmora {

// The currencies and the copies of every cat and item, by the text keys of their names.
std::map<std::string, int> OwnedByName();

// The kind of draw that gives it: the tier of a cat, equipment, or the currency.
EShopItem KindOf(const RewardItem& item);
// The cats and items of each kind that many draws give, by the player's highest stage: the stage before a cat and an
// item are unlocked, and that at which they are.
using UnlockedDraws = std::map<std::pair<int, EShopItem>, std::set<RewardItem>>;
UnlockedDraws DrawnAroundAnUnlock(const std::function<std::vector<RewardItem>()>& draw);
// All that those draws may give.
UnlockedDraws AllUnlockedAroundAnUnlock();

// From the closed chest to its complete summary.
void RevealChest(GameRig& game);
// The same, and confirms it.
void OpenChest(GameRig& game);

// Opens a result page as the end of that stage's battle would.
void ShowResult(GameRig& game, const std::string& page, int stage, int highestStage = 0);
// Takes the clear page's reward and opens every chest that follows. Ends on the page with its buttons in place, or
// after a boss in the lobby.
void FinishClearPage(GameRig& game);

}  // namespace glimmora
