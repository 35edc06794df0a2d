#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// Takes money for the shop table's products.
class PurchaseService : public Component {
 public:
  // Carries the id of a product that has been paid for.
  Event<const std::string&> OnPurchased;

  // The player may still call it off.
  virtual void Purchase(const std::string& productId) = 0;
};

}  // namespace glimmora
