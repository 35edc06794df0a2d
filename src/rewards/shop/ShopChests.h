#pragma once

#include <functional>

#include "game/common/Enums.h"

namespace glimmora {

// Opens chests one after another on the chest page, and then returns to the shop.
void OpenShopChests(
    EChest chest, int count, std::function<void()> onReturn = [] {});

}  // namespace glimmora
