#include "rewards/shop/FreeChestButton.h"

#include "framework/ads/AdSystem.h"
#include "framework/time/ZELKTimeManager.h"
#include "framework/ui/ZELKPageController.h"
#include "game/progress/PlayerManager.h"
#include "rewards/shop/ShopChests.h"

namespace glimmora {

void FreeChestButton::Wake() {
  Button->OnClick.Add(this, &FreeChestButton::GetFree);
  Sign().ShowWait();
  ZELKPageController::OnStartOpenPage.Add(this, [this] { isPlayerStillThere = false; });
}

void FreeChestButton::OnEnable() { Setup(); }
void FreeChestButton::Setup() { RestartRoutine(reading, UpdateStateWhenReady()); }
void FreeChestButton::OnDisable() { ZELKTimeManager::OnSecondChange.RemoveAll(this); }

Routine FreeChestButton::UpdateStateWhenReady() {
  co_await Until(AreClockAndProgressReady);
  UpdateState();
}

void FreeChestButton::UpdateState() {
  const DateTime end = PlayerManager::Shop.ChestCoolTime();
  if (ZELKTimeManager::Now < end) return CoolDownUntil(end);
  RecoverButton();
}

void FreeChestButton::CoolDownUntil(DateTime end) {
  blocked = true;
  EndTime = end;
  ZELKTimeManager::OnSecondChange.Add(this, &FreeChestButton::UpdateCoolTime);
  UpdateCoolTime(ZELKTimeManager::Now);
}

// Unlike the restock's timer, this one shows 00:00 for a second.
void FreeChestButton::UpdateCoolTime(DateTime now) {
  if (now > EndTime) return RecoverButton();
  Sign().ShowWait(EndTime - now);
}

void FreeChestButton::RecoverButton() {
  ZELKTimeManager::OnSecondChange.RemoveAll(this);
  blocked = false;
  Sign().ShowOffer();
}

void FreeChestButton::GetFree() {
  if (blocked) return;
  isPlayerStillThere = true;
  AdSystem::Instance->ShowRewardedAd([button = Ref(this)] { button->Reward(); });
}

// An ad can end after the player has gone on, through the debug panel, even into a battle. The chest is then owed,
// with its cool-down, until the shop is shown again.
void FreeChestButton::Reward() {
  CoolDownUntil(ZELKTimeManager::Now + ShopCoolDown());
  PlayerManager::Shop.UpdateChestCoolTime(EndTime);
  const bool opensNow = std::exchange(isPlayerStillThere, false);
  if (!opensNow) OweFreeChest();
  PlayerManager::Save();
  if (opensNow) OpenShopChest(EChest::Normal);
}

}  // namespace glimmora
