/*
 * Writes a product's prices in the current language's currency, on enabling and again whenever the
 * texts are updated.
 */
#include "rewards/shop/MultiPriceDisplay.h"

#include "framework/localization/ZELKLocalizationManager.h"
#include "framework/localization/ZELKLocalizer.h"

namespace glimmora {
namespace {

std::string PriceText(int won, float dollars) {
  const bool korean = ZELKLocalizer::CurrentLanguage == ESystemLanguage::Korean;
  // The two prices are set separately and no rate is applied: 1.5 dollars reads $1.50.
  return korean ? Format("{0:n0}원", won) : Format("${0:0.00}", dollars);
}

}  // namespace

void MultiPriceDisplay::OnEnable() {
  ZELKLocalizationManager::UpdateText.Add(this, &MultiPriceDisplay::UpdateLabels);
  UpdateLabels();
}

void MultiPriceDisplay::OnDisable() { ZELKLocalizationManager::UpdateText.RemoveAll(this); }

void MultiPriceDisplay::UpdateLabels() {
  // The tags strike the old price through, so this label must read rich text.
  if (OriginPriceLabel) OriginPriceLabel->Text = "<s>" + PriceText(WonOriginPrice, DollarOriginPrice) + "</s>";
  if (SalePriceLabel) SalePriceLabel->Text = PriceText(WonSalePrice, DollarSalePrice);
}

}  // namespace glimmora
