#pragma once

#include "rewards/shop/PurchaseService.h"

namespace glimmora {

class MainScene;

// Stands in for a payment service: it asks in a popup that says so, and charges nothing.
Ref<PurchaseService> AddTestPurchases(MainScene& scene);

}  // namespace glimmora
