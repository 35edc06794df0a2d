#pragma once

#include <functional>

#include "game/common/Enums.h"

namespace glimmora {

// Legend chests of a package that are paid for and not yet opened. Their number is stored, so quitting loses none.
int OwedChests();
void AddOwedChests(int count);

// Opens the chest on the chest page, then those that are still owed, and returns to the shop.
void OpenShopChest(
    EChest chest, std::function<void()> onReturn = [] {});
// The same, beginning with one that is owed.
void OpenOwedChest(std::function<void()> onReturn = [] {});

}  // namespace glimmora
