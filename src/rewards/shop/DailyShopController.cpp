/*
 * Fills the daily shop's slots from the saved stock and runs the refresh button's countdown. Setup
 * waits for the clock and the progress once, and later calls go straight to UpdateState. A new
 * stock always passes through SetupNewStore, which saves it before LoadStore reads it back, so the
 * slots show what the progress holds.
 */
#include "rewards/shop/DailyShopController.h"

#include "framework/ads/AdSystem.h"
#include "framework/time/TimeExtensions.h"
#include "framework/time/ZELKTimeManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/shop/DailyFreeRewardPopup.h"

namespace glimmora {

void DailyShopController::Wake() {
  DailyFreeRewardPopup::RewardedClosing.Add(this, &DailyShopController::Setup);
  ZELKTimeManager::OnDayChange.Add(this, &DailyShopController::SetupNewStore);
  RefreshButton->OnClick.Add(this, &DailyShopController::OnClickRefresh);
}

void DailyShopController::OnDisable() {
  // Enabling runs Setup again, which takes up a cool-down that is still running.
  ZELKTimeManager::OnSecondChange.Remove(this, &DailyShopController::UpdateRestTime);
}

void DailyShopController::Setup() {
  if (init) return UpdateState();
  Sign().ShowWait();
  RestartRoutine(initializing, InitializeWhenReady());
}

Routine DailyShopController::InitializeWhenReady() {
  co_await Until(AreClockAndProgressReady);
  // Set before the pause, so a Setup that comes in that frame updates at once instead of
  // restarting the wait.
  init = true;
  co_await NextFrame();
  UpdateState();
}

void DailyShopController::UpdateState() {
  const auto& saved = PlayerManager::Shop.DailyShopSaveData;
  // Equality, not order: a stock dated after today is replaced too.
  if (saved && TimeExtensions::DateOf(saved->LastStoredDate) == ZELKTimeManager::Today()) {
    LoadStore();
  } else {
    SetupNewStore(ZELKTimeManager::Today());
  }
  const DateTime end = PlayerManager::Shop.DailyCoolTime();
  if (ZELKTimeManager::Now < end) return CoolDownUntil(end);
  Sign().ShowOffer();
}

void DailyShopController::LoadStore() { SetupDailyItems(PlayerManager::Shop.DailyShopSaveData.value()); }

void DailyShopController::SetupNewStore(DateTime today) {
  DailyStock::Replace(DailyStock::CreateShopData(today));
  LoadStore();
}

void DailyShopController::SetupDailyItems(const DailyShopSetupData& stock) {
  for (const DailyShopItemSetupData& item : stock.Item) {
    // The stored index picks the slot, not the place in the list; an index without a slot throws,
    // as does a name that its enum lacks.
    DailyShopItemController& slot = *DailySlots.at(item.Index);
    if (item.ItemType == DailyShopItemSetupData::CatType) {
      slot.UpdateSlot(ParseEnum<ECat>(item.ParseName).value(), item.Amount);
    } else {
      slot.UpdateSlot(ParseEnum<EEquipment>(item.ParseName).value(), item.Amount);
    }
    slot.SetAvailable(!item.IsSoldOut);
  }
  const Payment free = RewardOf(stock.Free);
  DailyAdSlot->UpdateSlot(free.Currency, free.Amount);
  DailyAdSlot->SetAvailable(!stock.Free.IsSoldOut);
}

void DailyShopController::OnClickRefresh() {
  if (!init || ZELKTimeManager::Now < PlayerManager::Shop.DailyCoolTime()) return;
  AdSystem::Instance->ShowRewardedAd([shop = Ref(this)] { shop->RefreshReward(); });
}

void DailyShopController::RefreshReward() {
  // Sets EndTime, which the next line stores. The save inside SetupNewStore comes last and so
  // covers both the cool-down and the stock.
  CoolDownUntil(ZELKTimeManager::Now + ShopCoolDown());
  PlayerManager::Shop.UpdateDailyRefreshTime(EndTime);
  SetupNewStore(ZELKTimeManager::Today());
}

void DailyShopController::CoolDownUntil(DateTime end) {
  EndTime = end;
  ZELKTimeManager::OnSecondChange.Add(this, &DailyShopController::UpdateRestTime);
  UpdateRestTime(ZELKTimeManager::Now);
}

void DailyShopController::UpdateRestTime(DateTime now) {
  // The end itself counts as over: one second before it the sign shows 1 second, and at it the
  // offer.
  if (now >= EndTime) return OnCoolTimeEnd();
  Sign().ShowWait(EndTime - now);
}

// Reached only from the timer, so a cool-down that ran out while the shop was disabled raises no
// OnShopNotify.
void DailyShopController::OnCoolTimeEnd() {
  ZELKTimeManager::OnSecondChange.Remove(this, &DailyShopController::UpdateRestTime);
  Sign().ShowOffer();
  OnShopNotify();
}

}  // namespace glimmora
