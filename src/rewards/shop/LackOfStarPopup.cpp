/*
 * Leads the player to the shop: both events are raised first, and then all popups close, this one
 * included.
 */
#include "rewards/shop/LackOfStarPopup.h"

namespace glimmora {

void LackOfStarPopup::OnPopupInEnd() {
  WhileShown(GoToShopButton->OnClick, &LackOfStarPopup::OnClickGoToShopButton);
  WhileShown(CloseButton->OnClick, &LackOfStarPopup::Close);
}

void LackOfStarPopup::OnClickGoToShopButton() {
  OnGoToShop();
  OnGoShopBottom();
  UIEvent::CloseAllPopups();
}

}  // namespace glimmora
