/*
 * Declares the builder of the limited packages, which reads products from the table it is given.
 */
#pragma once

#include "game/data/ShopDataLibrary.h"
#include "rewards/shop/LimitedDisplayController.h"
#include "rewards/shop/PurchaseService.h"

namespace glimmora {

Ref<LimitedDisplayController> PackageSection(Node list, const ShopDataLibrary& table, Ref<PurchaseService> purchases);

}  // namespace glimmora
