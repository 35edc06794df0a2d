#pragma once

#include "engine/ui/Image.h"
#include "framework/localization/ZELKLocalizer.h"
#include "game/data/ShopDataLibrary.h"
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
  bool ShowOffer() override;
  // Whatever the pack's price says, it is paid in rubies.
  Payment Cost() const override { return {ECurrency::Ruby, Data.Price.Amount}; }
  void Deliver() override;

  FixedShopItemData::ShopItemData Data;
};

}  // namespace glimmora
