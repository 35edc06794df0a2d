/*
 * Declares the shop page, which ties the shop's sections together and listens to the purchase
 * service. The sections are only forward declared, so including this header does not pull in
 * theirs.
 */
#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/ui/ZELKPageManager.h"

namespace glimmora {

class DailyShopController;
class FreeChestButton;
class LimitedDisplayController;
class PurchaseService;

// The page "SHOP". It also hands out what has been bought with money.
class LobbyShopPageManager : public ZELKPageManager {
 public:
  Ref<LimitedDisplayController> LimitedPackageDisplayController;
  // The member has the same name as its class, so the type needs its namespace.
  Ref<glimmora::DailyShopController> DailyShopController;
  Ref<FreeChestButton> FreeChest;
  Ref<ui::ScrollView> ShopScroll;
  Ref<PurchaseService> Purchases;

  // In whole pixels.
  static Vec2 ScreenCenter();

  void OnSuccessPurchase(const std::string& id);
  // The vertical position runs from 1 at the top to 0 at the bottom.
  void ResetShopScrollToTop() { ShopScroll->SetVerticalPosition(1); }
  void ForceScrollToBottom() { ShopScroll->SetVerticalPosition(0); }
  void DelayedForceScrollToBottom() { StartRoutine(ScrollToBottomSoon()); }

 private:
  void Wake() override;
  void Setup() override;
  void OnBackButton() override;

  Routine ScrollToBottomSoon();

  // Kept so that a new Setup restarts the wait and does not add a second one.
  RoutineHandle settlingDebt;
};

}  // namespace glimmora
