/*
 * Fills a package's board from its data and moves the band of light across it.
 */
#include "rewards/shop/LimitedShopItemController.h"

#include "rewards/common/RewardItem.h"

namespace glimmora {

void LimitedShopItemViewer::UpdateBoard(const PackageShopItemData& data) {
  Title->SetKey(data.PackageNameKey);
  ShopItemChest->Sprite = data.ShopItemSprite;
  ShopItemChest->SetNativeSize();
  RubyAmount->Text = ToCountString(data.RubyAmount);
  OpenChestName->SetKey(data.ChestNameKey);
  OpenChestIcon->Sprite = data.OpenChestSprite;
  ChestOpenTrialCount->Text = ToCountString(data.ChestCount);
}

Routine LimitedBoardShiny::Shine() {
  Target->AnchoredPosition = StartPosition;
  if (StartDelay > 0) co_await Seconds(StartDelay);
  // With the default durations a round takes 1 + 1 = 2 seconds. A MoveDuration of 0 or less ends
  // the routine with the target at its start, instead of looping without a sweep.
  while (MoveDuration > 0) {
    co_await Over(MoveDuration, [this](float t) { Target->AnchoredPosition = Lerp(StartPosition, EndPosition, t); });
    co_await Seconds(DelayDuration);
  }
}

}  // namespace glimmora
