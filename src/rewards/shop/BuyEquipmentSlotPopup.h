#pragma once

#include "rewards/shop/BuyPopup.h"

namespace glimmora {

class BuyEquipmentSlotPopup : public BuyPopup {
 public:
  static inline Event<> OnSpendRuby;
  // The popup is gone, whether or not a slot was bought.
  static inline Event<> OnFinishClosePopup;

 private:
  bool ShowOffer() override;
  Payment Cost() const override { return slotPrice; }
  void Deliver() override;
  void OnPopupOutEnd() override { OnFinishClosePopup(); }

  Payment slotPrice;
};

}  // namespace glimmora
