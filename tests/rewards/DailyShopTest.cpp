/*
 * Checks the daily shop from the stock it draws to what survives a restart: five slots sold for
 * stars, a free item that an ad doubles, a refresh and a free chest that cool down, and the
 * restock at midnight. Tests drive the real pages through a rig and compare what is shown with
 * PlayerManager, the data tables and the saved text. The shop reads its stock when it is entered,
 * so a test that plants one leaves through the main tab and comes back. Time moves by skipping the
 * rig's clock.
 */
#include <gmock/gmock.h>

#include "framework/ads/AdController.h"
#include "framework/localization/ZELKLocalizer.h"
#include "framework/time/TimeExtensions.h"
#include "framework/time/ZELKTimeManager.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/shop/BuyDailyPopup.h"
#include "rewards/shop/DailyFreeRewardPopup.h"
#include "rewards/shop/DailyShopController.h"
#include "rewards/shop/DailyShopSlots.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

// Puts a placeholder ad on screen that has to be closed. Tests without this option reach the
// reward directly, as the midnight test does when it taps the free chest.
const GameOptions WithAds{.PlaceholderAds = true};

// Refers to the live save data and throws if there is no stock. Tests that edit a stock or need it
// after a restock take a copy first.
const DailyShopSetupData& Stock() { return PlayerManager::Shop.DailyShopSaveData.value(); }
// The next midnight on the game's clock. Once that moment is reached the result moves on by a day,
// so a test that compares against one particular midnight keeps it in a variable.
DateTime Midnight() { return ZELKTimeManager::Today() + 24h; }
int FreeCurrency() { return Stock().Free.ParseName == "Ruby" ? PlayerManager::Ruby : PlayerManager::Star; }

// Returns a copy, so a count read before a purchase can be compared with one read after it. A name
// that is not a cat must be an item, since the second parse is dereferenced unchecked.
InventoryItemStatus StatusOf(const DailyShopItemSetupData& item) {
  if (const auto cat = ParseEnum<ECat>(item.ParseName)) return PlayerManager::Cat.GetRow(*cat)->Status;
  return PlayerManager::Equipment.GetRow(*ParseEnum<EEquipment>(item.ParseName))->Status;
}

// Cats are priced by tier, while all equipment shares one price. The slot's price is this times
// its amount, so three copies at 40 would cost 120.
int UnitPriceOf(const DailyShopItemSetupData& item) {
  const auto& prices = DataManager::Price().DailyShopItem;
  const auto cat = ParseEnum<ECat>(item.ParseName);
  return (cat ? prices.GetCatPrice(DataManager::Cat().Get(*cat).Tier) : prices.EquipmentPrice).Amount;
}

// The name, as the player reads it, and the picture of what a slot sells.
std::pair<std::string, Sprite> LookOf(const DailyShopItemSetupData& item) {
  if (const auto cat = ParseEnum<ECat>(item.ParseName)) {
    const CatData& data = DataManager::Cat().Get(*cat);
    return {ZELKLocalizer::Dic.at(data.NameTextKey), data.PortraitSprite};
  }
  const EquipmentData& data = DataManager::Equipment().Get(*ParseEnum<EEquipment>(item.ParseName));
  return {ZELKLocalizer::Dic.at(data.EquipmentNameKey), data.Icon};
}

// The one of its two pictures that the buy popup shows.
Sprite OfferedPicture(const BuyDailyPopup& popup) {
  EXPECT_NE(popup.Cat->IsEnabled(), popup.Equipment->IsEnabled());
  return popup.Cat->IsEnabled() ? popup.Cat->Sprite : popup.Equipment->Sprite;
}

void WatchAd(GameRig& game) {
  // The wait is what makes the ad count as watched: FailTwoAds closes the same ad without it and
  // earns nothing.
  game.Wait(3.2);
  game.TapWhenReady("PlaceholderAd/Close");
}

// An ad button is tried with no ad ready and with one that is closed early.
void FailTwoAds(ShopRig& game, const std::string& button) {
  // A reference into the controller, so the assignments below change which kind of ad it serves.
  // The second one also leaves rewarded ads ready for the caller.
  EAdType& served = game.The<AdController>().adType;
  served = EAdType::Banner;
  game.TapWhenReady(button);
  EXPECT_FALSE(game.IsShown("PlaceholderAd"));
  served = EAdType::RewardedVideo;
  game.TapWhenReady(button);
  game.TapWhenReady("PlaceholderAd/Close");
}

TEST(DailyShop, EverySlotSellsItsCopiesOnceAtThePriceShown) {
  ShopRig game;
  // A stock that was made earlier in the day, in which no two slots share a count or a price.
  DailyShopSetupData stock = Stock();
  const auto cat = DailyShopItemSetupData::CatType, equipment = DailyShopItemSetupData::EquipmentType;
  stock.Item = {{0, cat, "FireNormalCat", 5},
                {1, cat, "ToxicRareCat", 4},
                {2, equipment, "Gun", 2},
                {3, cat, "IceEpicCat", 1},
                {4, cat, "WindRareCat", 3}};
  // The cards were already drawn from the old stock, so the shop is left and entered again to show
  // this one.
  PlayerManager::Shop.SetDailyShopData(stock);
  game.TapWhenReady("MainTab");
  EnterShop(game);

  for (int slot = 0; slot < DailyShopSetupData::SlotCount; ++slot) {
    // A copy, taken before the purchase changes the slot in the live stock.
    const DailyShopItemSetupData item = Stock().Item[slot];
    SCOPED_TRACE(item.ParseName);
    const std::string card = "Daily" + std::to_string(slot);
    const int price = item.Amount * UnitPriceOf(item), copies = StatusOf(item).Stack;
    const auto [name, picture] = LookOf(item);
    EXPECT_EQ(game.TextOf(card + "/Name"), name);
    EXPECT_EQ(game.Find(card + "/Goods")->Get<ui::Image>()->Sprite.Name(), picture.Name());
    EXPECT_EQ(game.TextOf(card + "/Amount"), Format("X{0}", item.Amount));
    EXPECT_EQ(game.TextOf(card + "/Price"), std::to_string(price));
    // A cat stands in its tier's light, at the size of a cat; an item in the normal light, at the size of an item.
    const auto cat = ParseEnum<ECat>(item.ParseName);
    const auto& rates = DataManager::Shop().DailyShopItemRate;
    const TierData& light = DataManager::Tier().Get(cat ? DataManager::Cat().Get(*cat).Tier : ETier::Normal);
    EXPECT_EQ(game.Find(card)->Get<DailyShopItemViewer>()->BackLight->Sprite.Name(), light.BackLight.Name());
    EXPECT_EQ(game.Find(card + "/Goods")->Size(), cat ? rates.CatImageSize : rates.EquipmentImageSize);

    // One star short: the purchase must be refused. Closing the notice leads back to the offer,
    // which is then bought with exactly its price, so the counter must end at 0.
    SetWealth(price - 1, 0);
    game.Choose(card, "BUYDAILY");
    EXPECT_EQ(game.TextOf("BUYDAILY/Name"), name);
    EXPECT_EQ(OfferedPicture(game.The<BuyDailyPopup>()).Name(), picture.Name());
    EXPECT_EQ(game.TextOf("BUYDAILY/Amount"), Format("x{0}", item.Amount));
    EXPECT_EQ(game.TextOf("BUYDAILY/Price"), std::to_string(price));
    game.Tap("BUYDAILY/Buy");
    game.AwaitPopup("LACKOFSTAR");
    game.Answer("Close");

    SetWealth(price, 0);
    // Spoils the shared values while the popup is open. The purchase must go by what the popup
    // took when it opened, or the price, the count and the slot marked as sold would come out
    // wrong.
    BlackBoard::DailyItemAmount = BlackBoard::DailyItemPrice = BlackBoard::DailyItemIndex = 99;
    game.Answer("Buy");
    EXPECT_EQ(game.TextOf("StarCounter"), "0");
    EXPECT_EQ(StatusOf(item).Stack, copies + item.Amount);
    EXPECT_TRUE(StatusOf(item).Known);
    // The saved text already matches the live shop, so a run that ended here would keep the slot
    // sold.
    EXPECT_EQ(game.Store.GetString("Shop"), PlayerManager::Shop.ToText());
    EXPECT_TRUE(game.IsShown(card + "/SoldOut"));
    // A sold slot still takes the tap but opens no popup.
    game.Choose(card);
    EXPECT_EQ(game.Popup(), "");
  }
  // Coming back draws the cards anew, this time from the stock and not from the purchases just
  // made.
  game.TapWhenReady("MainTab");
  EnterShop(game);
  for (int slot = 0; slot < DailyShopSetupData::SlotCount; ++slot)
    EXPECT_TRUE(game.IsShown(Format("Daily{0}/SoldOut", slot))) << slot;
}

TEST(DailyShop, EveryDrawnStockWouldSurviveLoading) {
  ShopRig game;
  // The assertion ends the test at the first malformed draw. Many draws are needed because each
  // one picks at random.
  for (int day = 0; day < 300; ++day) ASSERT_TRUE(DailyStock::CreateShopData(Midnight()).IsWellFormed());
}

// Turns a slot's name into the variant that KindOf and the unlock helpers work on. A name that is
// neither a cat nor an item throws.
RewardItem ItemOf(const DailyShopItemSetupData& entry) {
  if (const auto cat = ParseEnum<ECat>(entry.ParseName)) return *cat;
  return ParseEnum<EEquipment>(entry.ParseName).value();
}

TEST(DailyShop, EachRowSellsItsOwnKindOverItsWholeCountAndTheFreeItemFollowsTheStage) {
  ShopRig game;
  // The free item follows the stage that is played next, not the highest.
  PlayerManager::Stage.CurrentStageNumber = 6;
  PlayerManager::Stage.HighestStageNumber = 8;
  std::set<std::pair<EShopItem, int>> expected, sold;
  for (const auto& row : DataManager::Shop().DailyShopItemRate.DailyShopItemRates) {
    // Both ends of the range belong to it: a row from 2 to 4 adds the counts 2, 3 and 4.
    for (int count = row.MinCount; count <= row.MaxCount; ++count) expected.emplace(row.ShopItem, count);
  }
  const auto& free = DataManager::Shop().DailyChestItemRate;
  std::set<std::pair<ECurrency, int>> freeItems, allFreeItems;
  // 200 is the star reward of stage 6, the current one. A rate of 0.25 gives 50, or MinCount if
  // that is higher.
  for (float rate : free.StarShopItemDisplayRate.Rates)
    allFreeItems.emplace(ECurrency::Star, std::max(free.StarShopItemDisplayRate.MinCount, FloorTo(rate * 200)));
  for (int count = free.RubyShopItemDisplayRate.MinCount; count <= free.RubyShopItemDisplayRate.MaxCount; ++count)
    allFreeItems.emplace(ECurrency::Ruby, count);

  // Enough days for every pair to turn up. Comparing whole sets then catches both a count that is
  // never drawn and one that no row allows.
  for (int day = 0; day < 1000; ++day) {
    const DailyShopSetupData stock = DailyStock::CreateShopData(Midnight());
    for (const DailyShopItemSetupData& entry : stock.Item) sold.emplace(KindOf(ItemOf(entry)), entry.Amount);
    freeItems.emplace(RewardOf(stock.Free).Currency, RewardOf(stock.Free).Amount);
  }
  EXPECT_EQ(sold, expected);
  EXPECT_EQ(freeItems, allFreeItems);

  // Draws one stock as plain items. The helper calls it repeatedly to see what can be drawn around
  // an unlock.
  const auto stock = [] {
    std::vector<RewardItem> items;
    for (const DailyShopItemSetupData& entry : DailyStock::CreateShopData(Midnight()).Item)
      items.push_back(ItemOf(entry));
    return items;
  };
  EXPECT_EQ(DrawnAroundAnUnlock(stock), AllUnlockedAroundAnUnlock());
}

TEST(DailyShop, RestocksAtMidnightAlsoWhileItIsHidden) {
  ShopRig game;
  game.Choose("DailyFree", "FREEAD");
  game.Answer("Take");
  // Opening the chest leaves the shop for another page, so midnight passes while the shop is
  // hidden.
  game.Choose("FreeChest/Watch");
  ASSERT_EQ(game.Page(), "GACHA");

  const DateTime midnight = Midnight();
  // One second early the free item is still sold out, which pins the restock to midnight itself.
  game.SkipTo(midnight - 1s);
  EXPECT_TRUE(Stock().Free.IsSoldOut);
  game.SkipTo(midnight);
  EXPECT_FALSE(Stock().Free.IsSoldOut);
  EXPECT_EQ(Stock().LastStoredDate, midnight);
  OpenChest(game);
  EXPECT_FALSE(game.IsShown("DailyFree/SoldOut"));
}

TEST(DailyShop, AnOfferOpenAtMidnightIsHonouredAndLeavesTheNewStockWhole) {
  ShopRig game;
  SetWealth(100'000, 0);
  // Copied, because the restock replaces the entry while its offer is still open.
  const DailyShopItemSetupData item = Stock().Item[1];
  const int copies = StatusOf(item).Stack;
  game.Choose("Daily1", "BUYDAILY");
  game.SkipTo(Midnight());
  game.Answer("Buy");
  EXPECT_EQ(StatusOf(item).Stack, copies + item.Amount);
  EXPECT_EQ(PlayerManager::Star, 100'000 - item.Amount * UnitPriceOf(item));
  // Slot 1 now belongs to the new day. The late purchase pays and delivers the old item but must
  // not mark the new one as sold.
  EXPECT_FALSE(Stock().Item[1].IsSoldOut);

  // The free item may be stars or rubies, so the two balances are added up and the test need not
  // know which.
  const int wealth = PlayerManager::Star + PlayerManager::Ruby + Stock().Free.Amount;
  game.Choose("DailyFree", "FREEAD");
  // Evaluated again, this is the second midnight, a day after the one above.
  game.SkipTo(Midnight());
  game.Answer("Take");
  EXPECT_EQ(PlayerManager::Star + PlayerManager::Ruby, wealth);
  EXPECT_FALSE(game.IsShown("ShopList/SoldOut"));
}

TEST(DailyShop, HasAStockAgainAfterTheProgressIsReset) {
  ShopRig game;
  game.TapWhenReady("MainTab");
  // The reset happens outside the shop, so entering it has to provide a stock. The free item's
  // popup shows that there is one to offer.
  PlayerManager::ResetAll();
  EnterShop(game);
  game.Choose("DailyFree", "FREEAD");
}

TEST(DailyFreeItem, ShowsItsCurrencyAndItsCount) {
  ShopRig game;
  for (const ECurrency currency : {ECurrency::Star, ECurrency::Ruby}) {
    SCOPED_TRACE(ToString(currency));
    DailyShopSetupData stock = Stock();
    stock.Free.ParseName = ToString(currency);
    stock.Free.Amount = 17;
    PlayerManager::Shop.SetDailyShopData(stock);
    // Leaving and entering again redraws the card from the planted stock.
    game.TapWhenReady("MainTab");
    EnterShop(game);
    EXPECT_EQ(game.TextOf("DailyFree/Name"), ZELKLocalizer::Dic.at(currency == ECurrency::Ruby ? "RUBY" : "STAR"));
    EXPECT_EQ(game.Find("DailyFree/Goods")->Get<ui::Image>()->Sprite.Name(),
              DataManager::Shop().DailyChestItemRate.GetIcon(currency).Name());
    EXPECT_EQ(game.TextOf("DailyFree/Amount"), "X17");
  }
}

TEST(DailyFreeItem, IsDoubledOnlyByAWatchedAd) {
  ShopRig game({}, WithAds);
  // With both balances at zero, FreeCurrency is exactly what the free item has paid.
  SetWealth(0, 0);
  game.Choose("DailyFree", "FREEAD");
  FailTwoAds(game, "FREEAD/Double");
  EXPECT_EQ(FreeCurrency(), 0);

  const int shown = Stock().Free.Amount;
  for (const char* amount : {"DailyFree/Amount", "FREEAD/Amount"})
    EXPECT_EQ(game.TextOf(amount), Format("X{0}", shown));
  game.TapWhenReady("FREEAD/Double");
  WatchAd(game);
  // Gives the tokens time to land, since the counter is read below as well as the balance.
  game.Wait(2);
  EXPECT_EQ(FreeCurrency(), 2 * shown);
  EXPECT_EQ(game.TextOf(Stock().Free.ParseName + "Counter"), std::to_string(2 * shown));
  // The doubled item is gone like one taken plainly: choosing it again opens nothing.
  game.Choose("DailyFree");
  EXPECT_EQ(game.Popup(), "");
}

TEST(DailyFreeItem, TakenWhileItsAdIsStartingIsNotPaidAgain) {
  ShopRig game({}, WithAds);
  SetWealth(0, 0);
  game.Choose("DailyFree", "FREEAD");
  game.Tap("FREEAD/Double");
  // A real ad takes a moment to cover the screen.
  game.The<DailyFreeRewardPopup>().ConfirmButton->OnClick();
  // The ad runs to its end, yet the balance holds the plain amount: the item was already taken
  // when the ad's reward came.
  WatchAd(game);
  EXPECT_EQ(FreeCurrency(), Stock().Free.Amount);
}

TEST(DailyRefresh, RestocksForAWatchedAdAndThenCoolsDown) {
  ShopRig game({}, WithAds);
  game.Choose("DailyFree", "FREEAD");
  game.Answer("Take");
  game.ScrollTo("Refresh");
  FailTwoAds(game, "Refresh");
  // The sold free item serves as the sign of a restock: still sold out after two failed ads, back
  // on offer after a watched one.
  EXPECT_TRUE(Stock().Free.IsSoldOut);

  game.TapWhenReady("Refresh");
  WatchAd(game);
  EXPECT_FALSE(Stock().Free.IsSoldOut);
  EXPECT_EQ(game.TextOf("Restock/Timer"), TimeExtensions::ToMinSecTimer(ShopCoolDown()));
  // Called directly because the button gives way to the timer. During the cool-down even a stray
  // call must not start an ad.
  game.The<DailyShopController>().OnClickRefresh();
  EXPECT_FALSE(game.IsShown("PlaceholderAd"));

  // Taken while the cool-down is still at its full length, so this is its exact end.
  const DateTime end = ZELKTimeManager::Now + ShopCoolDown();
  game.SkipTo(end - 1s);
  EXPECT_EQ(game.TextOf("Restock/Timer"), "00:01");
  // The refresh is back at the very second its time ends, unlike the free chest, which takes one
  // second more.
  game.SkipTo(end);
  EXPECT_TRUE(game.IsShown("Refresh"));
}

TEST(FreeChest, OpensForAWatchedAdAndIsBackTheSecondAfterItsTime) {
  ShopRig game({}, WithAds);
  game.ScrollTo("FreeChest/Watch");
  FailTwoAds(game, "FreeChest/Watch");
  EXPECT_EQ(game.Page(), "SHOP");

  // A leftover from another chest. The button must overwrite it, or the free chest would open as a
  // legendary one.
  BlackBoard::ChestToOpen = EChest::Legend;
  game.TapWhenReady("FreeChest/Watch");
  WatchAd(game);
  const DateTime end = ZELKTimeManager::Now + ShopCoolDown();
  EXPECT_EQ(BlackBoard::ChestToOpen, EChest::Normal);
  OpenChest(game);
  EXPECT_EQ(game.Page(), "SHOP");

  game.SkipTo(end);
  // At its end time the chest still shows a timer of zero; the button returns one second later.
  EXPECT_EQ(game.TextOf("FreeChest/Timer"), "00:00");
  game.SkipTo(end + 1s);
  EXPECT_TRUE(game.IsShown("FreeChest/Watch"));
}

Store::Values RunThatUsesEveryOffer() {
  return EarlierRun([](GameRig& game) {
    game.Boot();
    EnterShop(game);
    // The order matters: a refresh after the free item would put it back on offer, and the chest
    // comes last because it leaves the shop.
    for (const char* button : {"Refresh", "DailyFree", "FREEAD/Take", "FreeChest/Watch"}) {
      // With a popup open the next button is in the popup, so the list is not scrolled.
      if (game.Popup().empty()) game.ScrollTo(button);
      game.TapWhenReady(button);
      game.Wait(0.5);
    }
  });
}

TEST(ShopRestart, TheSameDayKeepsTheStockAndBothCoolDowns) {
  const Store::Values saved = RunThatUsesEveryOffer();
  // A different seed, so a stock drawn afresh would not pass for the saved one.
  ShopRig game({.Seed = 2, .Saved = saved});
  EXPECT_EQ(PlayerManager::Shop.ToText(), std::get<std::string>(saved.at("Shop")));
  EXPECT_TRUE(game.IsShown("DailyFree/SoldOut"));

  game.SkipTo(PlayerManager::Shop.DailyCoolTime() - 61s);
  EXPECT_EQ(game.TextOf("Restock/Timer"), "01:01");
  // The refresh was used before the chest, so its cool-down is over by now, while the chest is in
  // its last second.
  game.SkipTo(PlayerManager::Shop.ChestCoolTime());
  EXPECT_TRUE(game.IsShown("Refresh"));
  EXPECT_EQ(game.TextOf("FreeChest/Timer"), "00:00");
}

TEST(ShopRestart, ARunThatEndsAtOnceAfterARestockKeepsTheStockThatItShowed) {
  const Store::Values saved = EarlierRun([](GameRig& game) {
    game.Boot();
    EnterShop(game);
    game.ScrollTo("Refresh");
    game.TapWhenReady("Refresh");
    // The cool-down's end moves into the future when the restock happens, and the run stops right
    // there with no further frames to save in.
    game.StepUntil([] { return ZELKTimeManager::Now < PlayerManager::Shop.DailyCoolTime(); }, "the restock");
    // Put into the store next to the game's own values, so the text travels to the next run with
    // them.
    Store::Get().SetString("shown", PlayerManager::Shop.ToText());
  });
  ShopRig game({.Seed = 2, .Saved = saved});
  EXPECT_EQ(PlayerManager::Shop.ToText(), std::get<std::string>(saved.at("shown")));
}

TEST(ShopRestart, ALaterDayHasANewStockAndNoCoolDown) {
  // A bare rig, because the clock has to move on before the game boots and reads the saved shop.
  GameRig game({.Saved = RunThatUsesEveryOffer()});
  game.Clock.Now += 24h;
  game.Boot();
  EnterShop(game);
  EXPECT_EQ(Stock().LastStoredDate, ZELKTimeManager::Today());
  EXPECT_FALSE(game.IsShown("ShopList/SoldOut"));
  EXPECT_FALSE(game.IsShown("ShopList/Timer"));
}

}  // namespace
}  // namespace glimmora
