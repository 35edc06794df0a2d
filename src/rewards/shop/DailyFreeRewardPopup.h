#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/ZELKPopupBase.h"
#include "rewards/shop/DailyStock.h"

namespace glimmora {

// Gives the daily shop's free item, once: as it is, or doubled for an ad.
class DailyFreeRewardPopup : public ZELKPopupBase {
 public:
  static inline Event<> RewardedClosing;

  Ref<ui::Button> ConfirmButton, AdButton, CloseButton;
  Ref<ui::Image> Icon;
  Ref<ui::Label> Amount;

  void OnClickConfirmButton() { Give(1); }
  void OnClickAdButton();
  void DoubleReward() { Give(2); }

 private:
  void Setup() override;
  void OnPopupInEnd() override;

  void Give(int times);
  void OnRewardEnd();

  // Empty once it is taken.
  std::optional<Payment> reward;
  DailyStock::Edition stock;
};

}  // namespace glimmora
