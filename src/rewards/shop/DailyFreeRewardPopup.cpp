/*
 * Hands out the daily shop's free reward, with an ad as a second way to claim it. `Setup` reads
 * the reward, `Give` credits it once, and `OnRewardEnd` marks it as taken, saves and closes.
 */
#include "rewards/shop/DailyFreeRewardPopup.h"

#include "framework/ads/AdSystem.h"
#include "framework/ui/ZELKPopupManager.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/common/RewardItem.h"
#include "rewards/currency/CurrencyUISnapManager.h"

namespace glimmora {

void DailyFreeRewardPopup::Setup() {
  const auto& saved = PlayerManager::Shop.DailyShopSaveData;
  if (!saved || saved->Free.IsSoldOut) return CloseDirectly();
  stock = {};
  reward = RewardOf(saved->Free);
  Icon->Sprite = DataManager::Shop().DailyChestItemRate.GetIcon(reward->Currency);
  Icon->SetNativeSize();
  Amount->Text = ToCountString(reward->Amount);
}

void DailyFreeRewardPopup::OnPopupInEnd() {
  WhileShown(ConfirmButton->OnClick, &DailyFreeRewardPopup::OnClickConfirmButton);
  WhileShown(AdButton->OnClick, &DailyFreeRewardPopup::OnClickAdButton);
  WhileShown(CloseButton->OnClick, &DailyFreeRewardPopup::Close);
}

void DailyFreeRewardPopup::OnClickAdButton() {
  // The callback holds a `Ref` to the popup, since the ad may end after the popup has closed.
  AdSystem::Instance->ShowRewardedAd([popup = Ref(this)] { popup->DoubleReward(); });
}

void DailyFreeRewardPopup::Give(int times) {
  // An empty `reward` means that it was already given, so a confirmation and an ad that ends later
  // cannot both pay.
  if (!reward) return;
  const Payment gift{reward->Currency, reward->Amount * times};
  reward.reset();
  Credit(gift.Currency, gift.Amount);
  CurrencyUISnapManager::Instance->Create(
      gift, ui::ScreenPointOf(Icon->Object(), *ZELKPopupManager::Instance->DefaultPopupCamera));
  OnRewardEnd();
}

void DailyFreeRewardPopup::OnRewardEnd() {
  // After a restock the free item is a new one and stays available.
  if (stock.IsOnSale()) PlayerManager::Shop.UpdateDailyShopFreeItemAsSoldOut();
  PlayerManager::Save();
  RewardedClosing();
  // An ad can outlast the popup.
  if (IsRunning()) Close();
}

}  // namespace glimmora
