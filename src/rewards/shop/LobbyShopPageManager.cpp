/*
 * Runs the shop page and turns a paid product id into its goods. OnSuccessPurchase looks the id up
 * in the shop table and grants either a package or rubies. In both cases the progress is changed
 * and saved before anything is shown, so the chest page and the flying rubies only present what
 * the player already has. Setup refreshes the page's sections and then settles chests still owed.
 */
#include "rewards/shop/LobbyShopPageManager.h"

#include "engine/render/Screen.h"
#include "engine/services/Log.h"
#include "framework/ui/SettledPage.h"
#include "game/data/DataManager.h"
#include "game/progress/AlertManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/currency/CurrencyUISnapManager.h"
#include "rewards/shop/DailyShopController.h"
#include "rewards/shop/FreeChestButton.h"
#include "rewards/shop/LackOfStarPopup.h"
#include "rewards/shop/LimitedDisplayController.h"
#include "rewards/shop/PurchaseService.h"
#include "rewards/shop/ShopChests.h"

namespace glimmora {
namespace {

struct PackageChests {
  EShopItem Package;
  EChest Chest;
  // Owed on top of the one chest that is opened directly.
  int FurtherLegendChests = 0;
};

// The last row gives 1 + 4 = 5 Legend chests. A package sold in the shop needs a row here, or
// GrantPackage refuses it.
const std::vector<PackageChests> ChestsOfPackages = {{EShopItem::GoldPackage, EChest::Gold},
                                                     {EShopItem::DiamondPackage, EChest::Diamond},
                                                     {EShopItem::Legend1Package, EChest::Legend},
                                                     {EShopItem::Legend2Package, EChest::Legend, 4}};

void FlyFromCenter(Payment reward) {
  CurrencyUISnapManager::Instance->Create(reward, LobbyShopPageManager::ScreenCenter());
}

void GrantPackage(EShopItem item) {
  const auto* package = DataManager::Shop().GetPackageData(item);
  const auto* chests = FindRow(ChestsOfPackages, &PackageChests::Package, item);
  // Both lookups come before the first change, so an unknown package leaves the progress
  // untouched.
  if (!package || !chests) return Log::Error("The shop has no package " + ToString(item) + ".");

  const Payment rubies{ECurrency::Ruby, package->RubyAmount};
  PlayerManager::Shop.SetPackageSoldOut(item);
  PlayerManager::UpdateRuby(rubies.Amount);
  // Must come before OpenShopChest: when a chest's result is confirmed, the next owed chest opens,
  // and only when none is left does the shop return and the callback run.
  AddOwedChests(chests->FurtherLegendChests);
  PlayerManager::Save();
  // The rubies are already in the balance; they fly once the shop page is back, after the last
  // chest.
  OpenShopChest(chests->Chest, [rubies] { FlyFromCenter(rubies); });
}

void GrantRubies(Payment rubies) {
  PlayerManager::UpdateRuby(rubies.Amount);
  PlayerManager::Save();
  FlyFromCenter(rubies);
}

}  // namespace

// A screen of 1125 by 2001 gives 562 by 1000, not 562.5 by 1000.5.
Vec2 LobbyShopPageManager::ScreenCenter() { return glm::floor(Screen::Size() / 2.0f); }

void LobbyShopPageManager::Wake() {
  LackOfStarPopup::OnGoShopBottom.Add(this, &LobbyShopPageManager::DelayedForceScrollToBottom);
  Purchases->OnPurchased.Add(this, &LobbyShopPageManager::OnSuccessPurchase);
}

void LobbyShopPageManager::Setup() {
  LimitedPackageDisplayController->Setup();
  // These stay enabled beside the other pages, where the progress can be reset.
  DailyShopController->Setup();
  FreeChest->Setup();
  // Opening the page counts as having looked at the daily shop; the flag is set before the alerts
  // below are updated.
  PlayerManager::Shop.SetDailyShopCheckedFlag(true);
  PlayerManager::Save();
  AlertManager::Instance->CheckDailyShopIsOld();
  AlertManager::Instance->UpdateAlert();
  // The game was quit in the middle of a package, or a free chest's ad ended elsewhere. What is owed waits until the
  // page has slid in.
  RestartRoutine(settlingDebt, WhenSettled(Object().Get<ZELKPageController>(), [] { OpenOwedChest(); }));
}

void LobbyShopPageManager::OnBackButton() { UIEvent::OpenPopup("QUIT"); }

// By then the list has been laid out for the page that has just opened.
Routine LobbyShopPageManager::ScrollToBottomSoon() {
  co_await Seconds(0.02f);
  ForceScrollToBottom();
}

void LobbyShopPageManager::OnSuccessPurchase(const std::string& id) {
  Log::Info("결제 성공 : " + id);
  const auto* product = DataManager::Shop().GetIAPData(id);
  // An id that the table lacks is logged and grants nothing.
  if (!product) return Log::Error("The shop has no product " + id + ".");
  switch (product->Type) {
    case EIAPType::Package: return GrantPackage(product->ChestItem);
    case EIAPType::Ruby: return GrantRubies(product->Reward);
  }
}

}  // namespace glimmora
