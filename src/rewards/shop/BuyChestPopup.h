/*
 * Declares the popup that sells a chest for rubies, built on the purchase steps of `BuyPopup`.
 */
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
  bool ShowOffer() override;
  Payment Cost() const override { return {ECurrency::Ruby, rubyPrice}; }
  void Deliver() override;

  // Kept from `ShowOffer`, so `Deliver` opens the chest that was priced, even if the black board
  // has changed.
  EChest chest{};
  int rubyPrice = 0;
};

}  // namespace glimmora
