#pragma once

#include "game/data/GameTables.h"
#include "rewards/shop/PurchaseService.h"

// The parts of the shop that always sell the same.
namespace glimmora {

class FreeChestButton;

// Returns the free chest.
Ref<FreeChestButton> ChestSection(Node list, const GameTables& tables);
void RubySection(Node list, const ShopDataLibrary& table, Ref<PurchaseService> purchases);
void StarSection(Node list, const ShopDataLibrary& table);

}  // namespace glimmora
