#pragma once

#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"

namespace glimmora {

// A price or a reward.
struct Payment {
  ECurrency Currency = ECurrency::Star;
  int Amount = 0;

  bool operator==(const Payment&) const = default;
  GLIMMORA_FIELDS(Currency, Amount);
};

}  // namespace glimmora
