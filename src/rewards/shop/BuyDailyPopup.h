#pragma once

#include "engine/ui/Image.h"
#include "framework/localization/ZELKLocalizer.h"
#include "rewards/common/RewardItem.h"
#include "rewards/shop/BuyPopup.h"
#include "rewards/shop/DailyStock.h"

namespace glimmora {

// Sells the daily offer on the black board. One that is restocked meanwhile can still be bought.
class BuyDailyPopup : public BuyPopup {
 public:
  static inline Event<> OnSpendStar, OnDailyItemSoldout;

  Ref<ui::Image> Cat, Equipment;
  Ref<ui::Label> Amount;
  Ref<ZELKLocalizer> Label;

 private:
  bool ShowOffer() override;
  Payment Cost() const override { return {ECurrency::Star, starPrice}; }
  void Deliver() override;

  RewardItem goods;
  int amount = 0, slot = 0, starPrice = 0;
  DailyStock::Edition stock;
};

}  // namespace glimmora
