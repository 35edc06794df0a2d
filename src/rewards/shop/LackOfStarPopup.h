#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

class LackOfStarPopup : public ZELKPopupBase {
 public:
  // The lobby turns to the shop, and the shop to its star packs.
  static inline Event<> OnGoToShop, OnGoShopBottom;

  Ref<ui::Button> GoToShopButton, CloseButton;

  void OnClickGoToShopButton();

 private:
  void OnPopupInEnd() override;
};

}  // namespace glimmora
