/*
 * Declares the builder of the daily section, which returns its controller.
 */
#pragma once

#include "rewards/shop/DailyShopController.h"

namespace glimmora {

Ref<DailyShopController> DailySection(Node list);

}  // namespace glimmora
