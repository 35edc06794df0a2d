/*
 * Runs the purchase that the shop popups share: show the offer, check the balance, take the price,
 * deliver, save and close.
 */
#include "rewards/shop/BuyPopup.h"

#include "framework/audio/ZELKAudioManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

void BuyPopup::Setup() {
  flagPurchased = false;
  offered = ShowOffer();
  if (offered) Price->Text = std::to_string(Cost().Amount);
}

void BuyPopup::OnPopupInEnd() {
  WhileShown(BuyButton->OnClick, &BuyPopup::OnClickBuyButton);
  WhileShown(CloseButton->OnClick, &BuyPopup::Close);
}

void BuyPopup::OnClickBuyButton() {
  // The flag refuses further clicks while the popup closes, and is set before `Deliver` runs.
  if (!offered || flagPurchased) return;
  const Payment price = Cost();
  const bool inRubies = price.Currency == ECurrency::Ruby;
  const int owned = inRubies ? PlayerManager::Ruby : PlayerManager::Star;
  // Nothing has changed yet at this point, so the player can come back with enough and buy from
  // the same showing.
  if (owned < price.Amount) return UIEvent::OpenPopup(inRubies ? "LACKOFRUBY" : "LACKOFSTAR");

  flagPurchased = true;
  (inRubies ? PlayerManager::UpdateRuby : PlayerManager::UpdateStar)(-price.Amount);
  Deliver();
  PlayerManager::Save();
  ZELKAudioManager::Instance->PlaySFX("PURCHASE");
  Close();
}

void BuyPopup::Close() {
  if (!flagPurchased) ZELKAudioManager::Instance->PlaySFX("POPUPOUT");
  ZELKPopupBase::Close();
}

}  // namespace glimmora
