/*
 * Pictures the shop: the page at several scroll positions, the page with its offers sold out or
 * cooling down, and its popups. ShopRig starts each script in the shop. Choose taps an offer and,
 * when given a second name, expects that popup, while Answer presses a button in the popup that is
 * open.
 */
#include "Studio.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UIEvent.h"
#include "game/progress/PlayerManager.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

void Scroll(ShopRig& game, const std::string& list, float position) {
  // Position 1 is the top of the list and 0 the bottom. The step afterwards lets the list move
  // before a picture is taken.
  game.Find(list)->Get<ui::ScrollView>()->SetVerticalPosition(position);
  game.Step();
}

void SavePopup(Studio& studio, ShopRig& game, const std::string& name) {
  game.Wait(0.5);
  studio.SaveEveryWay(game, name);
}

const Scenario page("shop_page", [](Studio& studio) {
  ShopRig game(studio.Options());
  studio.SaveEveryWay(game, "shop_top");
  Scroll(game, "ShopList", 0.5f);
  studio.SaveInBothLanguages("shop_middle");
  Scroll(game, "ShopList", 0);
  studio.SaveEveryWay(game, "shop_bottom");
  game.Choose("Expand");
  Scroll(game, "ShopList", 0.89f);
  studio.SaveInBothLanguages("shop_packages");
});

const Scenario soldOut("shop_sold_out", [](Studio& studio) {
  ShopRig game(studio.Options());
  // The stars have to cover the daily item that is bought below.
  SetWealth(5000, 0);
  for (EShopItem package : LimitedPackages) PlayerManager::Shop.SetPackageSoldOut(package);
  // Uses up the free chest, the refresh, one daily item and the free item one after another, so
  // that a single run shows all of them spent.
  game.Choose("FreeChest/Watch");
  OpenChest(game);
  game.Choose("Refresh");
  game.Choose("Daily2", "BUYDAILY");
  game.Answer("Buy");
  game.Choose("DailyFree", "FREEAD");
  game.Answer("Take");
  // Gives the last reward time to finish before the list is scrolled.
  game.Wait(2);
  Scroll(game, "ShopList", 1);
  studio.SaveInBothLanguages("shop_sold_out");
  Scroll(game, "ShopList", 0.6f);
  studio.SaveInBothLanguages("shop_cooling");
});

const Scenario popups("shop_popups", [](Studio& studio) {
  ShopRig game(studio.Options());
  const std::tuple<const char*, const char*, const char*> offers[] = {
      {"DailyFree", "FREEAD", "shop_free_item"},
      {"Daily0", "BUYDAILY", "shop_buy_daily"},
      {"LegendChest", "BUYCHEST", "shop_buy_chest"},
      {"stars_large", "BUYSTAR", "shop_buy_stars"},
      {"rubies_hoard", "TESTPURCHASE", "shop_purchase"}};
  // Each popup is closed before the next offer is chosen, because it would lie over the list.
  for (const auto& [offer, popup, name] : offers) {
    game.Choose(offer, popup);
    SavePopup(studio, game, name);
    game.Answer("Close");
  }
  for (const auto& [popup, name] : {std::pair{"ADDEQSLOT", "shop_buy_slot"},
                                    {"LACKOFRUBY", "shop_lack_of_rubies"},
                                    {"LACKOFSTAR", "shop_lack_of_stars"}}) {
    // These are opened by name, so the script need not bring the player into the state that leads
    // to them.
    UIEvent::OpenPopup(popup);
    SavePopup(studio, game, name);
    game.Answer("Close");
  }

  game.Choose("ChestInfo", "CHESTINFO");
  SavePopup(studio, game, "shop_chest_info");
  // Scrolls the list inside the popup, not the shop's own, to show its last rows.
  Scroll(game, "CHESTINFO/List", 0);
  studio.Save("shop_chest_info_end");
});

}  // namespace
}  // namespace glimmora
