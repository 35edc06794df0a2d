#pragma once

#include <functional>

#include "game/common/Enums.h"

namespace glimmora {

// Chests that the shop has given and not yet opened: the Legend chests of a package that are paid for, and free chests
// whose ad ended while the player was elsewhere. Their numbers are stored, so quitting loses none.
int OwedChests();
void AddOwedChests(int count);
void OweFreeChest();
// For a new player.
void ForgetOwedShopChests();

// Opens the chest on the chest page, then those that are still owed, and returns to the shop.
void OpenShopChest(
    EChest chest, std::function<void()> onReturn = [] {});
// The same, beginning with one that is owed, if any is.
void OpenOwedChest(std::function<void()> onReturn = [] {});

}  // namespace glimmora
