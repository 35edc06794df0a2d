#pragma once

#include "engine/ui/Image.h"
#include "framework/localization/ZELKLocalizer.h"
#include "rewards/shop/BuyPopup.h"

namespace glimmora {

// Sells `BlackBoard::BuyTargetChest`, and opens it.
class BuyChestPopup : public BuyPopup {
 public:
  static inline Event<> OnSpendRuby;

  Ref<ui::Image> ChestIcon;
  Ref<ZELKLocalizer> Label;

 private:
  std::optional<Payment> ShowOffer() override;
  void Deliver() override;

  EChest chest{};
};

}  // namespace glimmora
