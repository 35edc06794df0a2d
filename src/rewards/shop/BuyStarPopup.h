#pragma once

#include "engine/ui/Image.h"
#include "framework/localization/ZELKLocalizer.h"
#include "rewards/shop/BuyPopup.h"

namespace glimmora {

// Sells the star pack that `BlackBoard::BuyStarAmount` names.
class BuyStarPopup : public BuyPopup {
 public:
  static inline Event<> OnSpendRuby;

  Ref<ui::Image> Item;
  Ref<ui::Label> Amount;
  Ref<ZELKLocalizer> Label;

 private:
  std::optional<Payment> ShowOffer() override;
  void Deliver() override;

  Payment reward;
};

}  // namespace glimmora
