/*
 * Puts the shop page together and registers the popups it opens. BuildShopPage loads the tables
 * itself, creates the page, the purchase service and the scroll list, and then lets each section
 * append its pieces to that list. The order of these calls is the order on the screen: packages,
 * daily offers, chests, rubies, stars.
 */
#include "scenes/pages/shop/ShopPage.h"

#include "game/data/GameTables.h"
#include "lobby/main/LobbyMainPageManager.h"
#include "rewards/shop/LobbyShopPageManager.h"
#include "scenes/MainScene.h"
#include "scenes/pages/shop/DailySection.h"
#include "scenes/pages/shop/PackageSection.h"
#include "scenes/pages/shop/ShopWidgets.h"
#include "scenes/pages/shop/StockSections.h"
#include "scenes/popups/shop/BuyPopups.h"
#include "scenes/popups/shop/ChestInfoWindow.h"
#include "scenes/popups/shop/ShortagePopups.h"
#include "scenes/stand_ins/TestPurchase.h"

namespace glimmora {
namespace {

// The keys are the names by which the popups are opened, so a change here has to be made at the
// callers too.
void AddShopPopups(MainScene& scene) {
  scene.AddPopup("BUYCHEST", BuildBuyChestPopup);
  scene.AddPopup("BUYSTAR", BuildBuyStarPopup);
  scene.AddPopup("BUYDAILY", BuildBuyDailyPopup);
  scene.AddPopup("ADDEQSLOT", BuildBuyEquipmentSlotPopup);
  scene.AddPopup("FREEAD", BuildDailyFreeRewardPopup);
  scene.AddPopup("CHESTINFO", BuildChestInfoPopup);
  scene.AddPopup("LACKOFRUBY", BuildLackOfRubyPopup);
  scene.AddPopup("LACKOFSTAR", BuildLackOfStarPopup);
}

}  // namespace

void BuildShopPage(MainScene& scene, Node page, const std::vector<Node>& views) {
  // The data manager has not woken yet.
  const GameTables tables = GameTables::Load();
  auto& shop = scene.AddPage<LobbyShopPageManager>("SHOP", ECameraFlag::Lobby, views);
  // Set before the sections are built, since the package and ruby sections pass it on to their buy
  // buttons.
  shop.Purchases = AddTestPurchases(scene);
  shop.ShopScroll = ScrollList(page, ShopGap, ShopGap).Named("ShopList");
  // Starting a game sends the list back to its top for the next visit.
  LobbyMainPageManager::OnPlayGame.Add(&shop, &LobbyShopPageManager::ResetShopScrollToTop);

  const Node list = shop.ShopScroll->Content;
  shop.LimitedPackageDisplayController = PackageSection(list, tables.Shop, shop.Purchases);
  shop.DailyShopController = DailySection(list);
  shop.FreeChest = ChestSection(list, tables);
  RubySection(list, tables.Shop, shop.Purchases);
  // Last, since a player who is short of stars is sent to the bottom.
  StarSection(list, tables.Shop);

  AddShopPopups(scene);
}

}  // namespace glimmora
