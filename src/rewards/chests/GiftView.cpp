/*
 * Fills the parts that the large card and the summary slots share. Each kind of gift goes through
 * Present, which leaves one picture active. That picture then decides whether the tier's tag and
 * light appear, so no separate record of the kind is kept.
 */
#include "rewards/chests/GiftView.h"

#include "rewards/common/RewardItem.h"

namespace glimmora {

void GiftView::PresentCat(Sprite sprite, const std::string& nameKey, const std::string& tierKey, Color textColor,
                          Color frameColor) {
  Present(Cat, sprite, nameKey);
  TierName->SetKey(tierKey);
  TierNameLabel->Color = textColor;
  TierTagFrame->Color = frameColor;
}

void GiftView::SetupCurrency(Sprite sprite, const std::string& nameKey) {
  Present(Currency, sprite, nameKey);
  Currency->SetNativeSize();
}

void GiftView::SetTierLightSprite(Sprite light) {
  TierLight()->Sprite = light;
  TierLight()->SetNativeSize();
}

void GiftView::SetCount(int count) { Counter->Text = ToCountString(count); }

void GiftView::ShowDetails(bool shown) {
  // Reads the kind from the cat picture's own active flag, so Present has to switch the pictures
  // before it calls this. Equipment and currency keep the tier parts hidden even when details are
  // shown.
  const bool isCat = Cat->Object().IsActiveSelf();
  GiftName()->SetActive(shown);
  Counter->SetActive(shown);
  TierTag->SetActive(shown && isCat);
  TierLight()->SetActive(shown && isCat);
}

void GiftView::Present(Ref<ui::Image> picture, Sprite sprite, const std::string& nameKey) {
  for (Ref<ui::Image> each : {Cat, Equipment, Currency}) each->SetActive(each == picture);
  picture->Sprite = sprite;
  GiftName()->SetKey(nameKey);
  // Off and on again, which restarts the light's own animation.
  ShowDetails(false);
  ShowDetails(true);
}

}  // namespace glimmora
