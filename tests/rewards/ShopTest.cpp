/*
 * Drives the running game through ShopRig: a test sets the player's wealth, chooses a card,
 * answers the popup that follows, and compares memory, screen and save. Purchases that bring
 * chests leave the shop for the GACHA page, where OpenChest leads on to the next chest or back to
 * SHOP. PlayerManager and BlackBoard are static state shared by the tests' code and the game, so a
 * test can put the player into a rare situation by writing to them directly. The ChestInfo tests
 * compare what the popup tells with ChestContents, and that in turn with thousands of real draws.
 */
#include <gmock/gmock.h>

#include "framework/localization/ZELKLocalizationManager.h"
#include "framework/localization/ZELKLocalizer.h"
#include "game/common/BlackBoard.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/chests/ChestDraw.h"
#include "rewards/shop/BuyChestPopup.h"
#include "rewards/shop/BuyEquipmentSlotPopup.h"
#include "rewards/shop/ChestContents.h"
#include "rewards/shop/LimitedDisplayController.h"
#include "rewards/shop/LimitedShopItemController.h"
#include "rewards/shop/LobbyShopPageManager.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// Needs an open popup whose Price is a plain number. Popup() is empty when none is open, and
// std::stoi throws on text that does not start with a number. Read it before the answer that
// closes the popup.
int ShownPrice(ShopRig& game) { return std::stoi(game.TextOf(game.Popup() + "/Price")); }

// Compares the two counters on the screen and the two saved values with the same numbers, so a
// payment that reaches just one of them fails. The star counter lags behind a purchase, so wait
// before calling this after a gain.
void ExpectShownAndStored(ShopRig& game, int stars, int rubies) {
  EXPECT_EQ(game.TextOf("StarCounter"), std::to_string(stars));
  EXPECT_EQ(game.TextOf("RubyCounter"), std::to_string(rubies));
  EXPECT_EQ(game.Store.GetInt("STAR"), stars);
  EXPECT_EQ(game.Store.GetInt("RUBY"), rubies);
}

// Names come in the order of the product table, not in that of the screen. Ruby products in the
// same table are passed over.
std::vector<std::string> ShownPackages(ShopRig& game) {
  std::vector<std::string> shown;
  for (const auto& product : DataManager::Shop().IAPDB) {
    if (product.Type == EIAPType::Package && game.IsShown(product.name)) shown.push_back(product.name);
  }
  return shown;
}

TEST(BuyPopups, AStarPackTakesTheLastRubyButNotOneMore) {
  ShopRig game;
  const auto& pack = *DataManager::Shop().FixedStarItem.Get("stars_medium");
  // One ruby short of the price, the nearest amount that must still be refused.
  SetWealth(5, pack.Price.Amount - 1);
  game.Choose("stars_medium", "BUYSTAR");
  EXPECT_EQ(ShownPrice(game), pack.Price.Amount);
  EXPECT_EQ(game.TextOf("BUYSTAR/Amount"), Format("X{0}", pack.Reward.Amount));
  game.Tap("BUYSTAR/Buy");
  game.AwaitPopup("LACKOFRUBY");
  game.Answer("OK");
  ExpectShownAndStored(game, 5, pack.Price.Amount - 1);

  // The star popup is still open beneath the closed warning, so it can be answered again without
  // choosing the pack anew. With exactly the price in hand the purchase must succeed and leave 0
  // rubies.
  SetWealth(5, pack.Price.Amount);
  game.Answer("Buy");
  // Right after the purchase the counter still shows the old 5. The new sum is checked after two
  // seconds.
  EXPECT_EQ(game.TextOf("StarCounter"), "5");
  game.Wait(2);
  ExpectShownAndStored(game, 5 + pack.Reward.Amount, 0);
}

TEST(BuyPopups, ACancelAndAPurchaseEachHaveOneSound) {
  ShopRig game;
  SetWealth(0, 1000);
  // One cancel and one purchase, so each sound must have been played once in total. A purchase
  // that also played the closing sound would make the first count 2.
  for (const char* button : {"Close", "Buy"}) {
    game.Choose("stars_small", "BUYSTAR");
    game.Answer(button);
  }
  EXPECT_EQ(game.Audio.Count("ui/popup_out"), 1);
  EXPECT_EQ(game.Audio.Count("ui/purchase"), 1);
}

TEST(BuyPopups, AShowingBuysTheChestThatItShowsOnceAndReturnsToTheShop) {
  ShopRig game;
  SetWealth(0, 5000);
  game.Choose("DiamondChest", "BUYCHEST");
  const int price = ShownPrice(game);
  EXPECT_EQ(game.TextOf("DiamondChest/Price"), std::to_string(price));
  int left = 0;
  // Notes the rubies at the moment of payment, before the chest's own gifts can add any. A second
  // payment would leave 5000 minus twice the price here.
  BuyChestPopup::OnSpendRuby.Add([&] { left = PlayerManager::Ruby; });

  // The target changes while the popup shows the diamond chest. The popup must sell what it
  // showed, not what BlackBoard names by the time of the tap.
  BlackBoard::BuyTargetChest = EChest::Legend;
  game.Tap("BUYCHEST/Buy");
  // Calls the handler directly for a second click, which needs no button that can still be tapped.
  game.The<BuyChestPopup>().OnClickBuyButton();
  EXPECT_EQ(left, 5000 - price);
  EXPECT_EQ(BlackBoard::ChestToOpen, EChest::Diamond);
  OpenChest(game);
  EXPECT_EQ(game.Page(), "SHOP");
  // The chest's gifts are not known beforehand, so the expected values are the player's present
  // ones: the screen and the save must agree with memory.
  ExpectShownAndStored(game, PlayerManager::Star, PlayerManager::Ruby);
}

TEST(BuyPopups, SlotsAreSoldAtTheirOwnPricesUntilThereIsNone) {
  ShopRig game;
  SetWealth(0, 1000);
  int closings = 0, rubies = 1000;
  BuyEquipmentSlotPopup::OnFinishClosePopup.Add([&] { ++closings; });
  // The number is that of the slots already owned, and also the key of the price: with 2 owned,
  // GetPrice(2) is charged and the save then holds 3.
  for (int slot : {2, 3}) {
    UIEvent::OpenPopup("ADDEQSLOT");
    EXPECT_EQ(ShownPrice(game), DataManager::Price().EquipmentSlot.GetPrice(slot)->Amount);
    // Must come before the answer, while the popup still shows the price of this slot.
    rubies -= ShownPrice(game);
    game.Answer("Buy");
    EXPECT_THAT(game.Store.GetString("Deck"), HasSubstr(Format("\"AvailableEquipmentSlotCount\":{0}", slot + 1)));
  }
  EXPECT_EQ(closings, 2);
  ExpectShownAndStored(game, 0, rubies);
}

TEST(BuyPopups, AnOfferThatDoesNotExistIsAnErrorAndChangesNothing) {
  ShopRig game;
  SetWealth(1000, 1000);
  PlayerManager::Deck.AvailableEquipmentSlotCount = DeckPlayData::MaxSlotCount;
  BlackBoard::BuyTargetChest = EChest::Royal;
  BlackBoard::BuyStarAmount = "moons";
  // Each popup reads its offer from the state set above, except BUYDAILY, for which no item was
  // chosen. None may stay open, and each must log its error exactly once.
  for (const auto& [popup, error] : {std::pair{"ADDEQSLOT", "slot 4 has no price"},
                                     {"BUYCHEST", "Royal has no price"},
                                     {"BUYSTAR", "Matching [ moons ] ShopItemData not found."},
                                     {"BUYDAILY", "None Daily Shop Item"}}) {
    game.ExpectError(error);
    UIEvent::OpenPopup(popup);
    game.Wait(0.3);
    EXPECT_EQ(game.Popup(), "");
    EXPECT_EQ(game.CountLogged(error), 1);
  }
  game.ExpectError("no product moons");
  // Reports a finished purchase of an unknown product without going through a popup. It must be
  // refused without leaving the shop or changing the wealth.
  game.The<LobbyShopPageManager>().OnSuccessPurchase("moons");
  EXPECT_EQ(game.Page(), "SHOP");
  ExpectShownAndStored(game, 1000, 1000);
}

TEST(ShopPage, AShortageOfStarsLeadsToTheStarPacksAndABattleBackToTheTop) {
  ShopRig game;
  game.TapWhenReady("DeckTab");
  UIEvent::OpenPopup("ADDEQSLOT");
  // Opens over the slot popup, so going to the shop has to close both. That is why no popup at all
  // may be left afterwards.
  UIEvent::OpenPopup("LACKOFSTAR");
  game.Answer("GoToShop");
  game.Wait(0.6);
  EXPECT_EQ(game.Page(), "SHOP");
  EXPECT_EQ(game.Popup(), "");
  EXPECT_TRUE(game.CanTap(game.Find("stars_small")));

  game.TapWhenReady("MainTab");
  game.TapWhenReady("Play");
  // A vertical position of 1 is the top of the list. The way to the star packs had scrolled the
  // page, and starting a battle must undo that.
  EXPECT_EQ(game.The<LobbyShopPageManager>().ShopScroll->VerticalPosition(), 1);
}

TEST(ShopPage, EveryCardShowsItsGoodsAndWhatTheyCost) {
  ShopRig game;
  // Checks the name and picture that star packs, ruby packs and chests have in common. The name
  // key is looked up with at(), so a key without a text throws instead of comparing with an empty
  // string.
  const auto expectGoods = [&game](const std::string& card, const std::string& nameKey, Sprite picture) {
    EXPECT_EQ(game.TextOf(card + "/Name"), ZELKLocalizer::Dic.at(nameKey)) << card;
    EXPECT_EQ(game.Find(card + "/Goods")->Get<ui::Image>()->Sprite.Name(), picture.Name()) << card;
  };
  for (const auto& pack : DataManager::Shop().FixedStarItem.DB) {
    expectGoods(pack.name, pack.ItemNameKey, pack.ItemSprite);
    EXPECT_EQ(game.TextOf(pack.name + "/Amount"), Format("X{0}", pack.Reward.Amount));
    EXPECT_EQ(game.TextOf(pack.name + "/Price"), std::to_string(pack.Price.Amount));
  }
  for (const auto& product : DataManager::Shop().IAPDB) {
    if (product.Type != EIAPType::Ruby) continue;
    expectGoods(product.name, product.ItemNameKey, product.ItemSprite);
    EXPECT_EQ(game.TextOf(product.name + "/Amount"), Format("X{0}", product.Reward.Amount));
  }
  for (const auto& [chest, price] : DataManager::Price().ChestShopItem.Prices) {
    const ChestData& data = DataManager::Chest().Get(chest);
    expectGoods(ToString(chest) + "Chest", data.ChestTextKey, data.Sprite);
    EXPECT_EQ(game.TextOf(ToString(chest) + "Chest/Price"), std::to_string(price.Amount));
  }
}

TEST(ShopPage, ARubyPackIsCreditedOnlyWhenThePurchaseIsConfirmed) {
  ShopRig game;
  SetWealth(0, 7);
  game.Choose("rubies_pile", "TESTPURCHASE");
  game.Answer("Cancel");
  ExpectShownAndStored(game, 0, 7);

  game.Choose("rubies_pile", "TESTPURCHASE");
  game.Answer("Confirm");
  game.Wait(2);
  EXPECT_EQ(game.Page(), "SHOP");
  // The card shows the amount with a leading X, which substr(1) drops: "X80" would give 80 and an
  // expected total of 87.
  ExpectShownAndStored(game, 0, 7 + std::stoi(game.TextOf("rubies_pile/Amount").substr(1)));
}

TEST(Packages, EachOpensItsChestsAndPaysItsRubiesOnceUntilNoneIsLeft) {
  ShopRig game;
  const std::tuple<std::string, EChest, int> packages[] = {{"package_legend2", EChest::Legend, 5},
                                                           {"package_gold", EChest::Gold, 1},
                                                           {"package_legend1", EChest::Legend, 1},
                                                           {"package_diamond", EChest::Diamond, 1}};
  // Packages not yet sold. Each round starts folded to one, and the button to expand is there just
  // while more than one is left, so the last round goes without it.
  size_t left = std::size(packages);
  for (const auto& [id, chest, count] : packages) {
    SCOPED_TRACE(id);
    EXPECT_EQ(ShownPackages(game).size(), 1u);
    ASSERT_EQ(game.IsShown("ShopList/Expand"), left > 1);
    if (left > 1) game.Choose("Expand");
    // Compares with the count before this round's sale and then lowers it: 4, 3, 2, 1.
    EXPECT_EQ(ShownPackages(game).size(), left--);

    const auto& shop = DataManager::Shop();
    const PackageShopItemData& package = *shop.GetPackageData(shop.GetIAPData(id)->ChestItem);
    // Its board tells what it holds: the chests that it then opens, and the rubies that it pays.
    const LimitedShopItemViewer& board = *game.Find(id)->Get<LimitedShopItemViewer>();
    EXPECT_EQ(board.Title->KEY, package.PackageNameKey);
    EXPECT_EQ(board.ShopItemChest->Sprite.Name(), package.ShopItemSprite.Name());
    EXPECT_EQ(board.RubyAmount->Text, Format("X{0}", package.RubyAmount));
    EXPECT_EQ(board.OpenChestName->KEY, package.ChestNameKey);
    EXPECT_EQ(board.OpenChestIcon->Sprite.Name(), package.OpenChestSprite.Name());
    EXPECT_EQ(board.ChestOpenTrialCount->Text, Format("X{0}", count));
    const int rubies = PlayerManager::Ruby + package.RubyAmount;
    game.Choose(id + "/Buy", "TESTPURCHASE");
    game.Answer("Confirm");
    // At least, not exactly: the first chest's gifts may already be in the sum, and they can
    // include rubies.
    EXPECT_GE(PlayerManager::Ruby, rubies);
    int owned = 0;
    for (int opened = 0; opened < count; ++opened) {
      ASSERT_EQ(game.Page(), "GACHA");
      EXPECT_EQ(BlackBoard::ChestToOpen, chest);
      // Taken while the chest is shown, when its gifts are already paid. After the last chest this
      // is the final sum, so rubies paid again on the return to the shop would show.
      owned = PlayerManager::Ruby;
      OpenChest(game);
    }
    ASSERT_EQ(game.Page(), "SHOP");
    game.Wait(2);
    ExpectShownAndStored(game, PlayerManager::Star, owned);
    EXPECT_THAT(game.Store.GetString("Shop"), HasSubstr(ToString(shop.GetIAPData(id)->ChestItem)));
  }
  EXPECT_THAT(ShownPackages(game), IsEmpty());
  for (const char* part : {"SHOP_LIMITED", "ShopList/Expand", "ShopList/Shrink"}) EXPECT_FALSE(game.IsShown(part));
}

TEST(Packages, TheChestsLeftOnQuittingOpenAtTheNextVisitToTheShop) {
  // The package holds five chests. This run shows the first and, by opening it, the second, which
  // leaves three owed.
  const Store::Values saved = EarlierRun([](GameRig& game) {
    game.Boot();
    EnterShop(game);
    game.The<LobbyShopPageManager>().OnSuccessPurchase("package_legend2");
    OpenChest(game);
  });

  // The second chest gave its gifts when it was shown.
  ShopRig game({.Saved = saved});
  // A chest leaves the saved debt when its page is shown, not when it is opened: the first page
  // here already finds 3 lowered to 2.
  for (int left = 3; left > 0; --left) {
    ASSERT_EQ(game.Page(), "GACHA");
    EXPECT_EQ(BlackBoard::ChestToOpen, EChest::Legend);
    EXPECT_EQ(game.Store.GetInt("OWEDCHESTS"), left - 1);
    OpenChest(game);
  }
  game.Wait(1);
  EXPECT_EQ(game.Page(), "SHOP");
  game.Choose("stars_medium", "BUYSTAR");
}

// A save is outside input.
TEST(Packages, ADebtBelowNoneInTheSaveTakesNoneOfAPackagesChests) {
  // Added to as it stands, -3 would turn the package's five chests into two. The loop below
  // expects all five, with 4 still owed while the first is shown.
  ShopRig game({.Saved = {{"OWEDCHESTS", int64_t{-3}}}});
  game.The<LobbyShopPageManager>().OnSuccessPurchase("package_legend2");
  for (int left = 4; left >= 0; --left) {
    ASSERT_EQ(game.Page(), "GACHA");
    EXPECT_EQ(game.Store.GetInt("OWEDCHESTS"), left);
    OpenChest(game);
  }
  EXPECT_EQ(game.Page(), "SHOP");
}

TEST(Packages, FoldedShowAnyOfThem) {
  ShopRig game;
  std::set<std::string> shown;
  // Folding draws one package at random. Were all four equally likely, the chance of missing one
  // in 40 folds would be about 4 × 0.75^40, or 0.00004.
  for (int fold = 0; fold < 40; ++fold) {
    game.The<LimitedDisplayController>().Shrink();
    for (const std::string& package : ShownPackages(game)) shown.insert(package);
  }
  EXPECT_THAT(shown, ElementsAre("package_diamond", "package_gold", "package_legend1", "package_legend2"));
}

TEST(Packages, FoldBackToOneAndFollowTheLanguage) {
  ShopRig game;
  game.Choose("Expand");
  const auto prices = [&] {
    return std::vector{game.TextOf("package_gold/ListPrice"), game.TextOf("package_gold/Price")};
  };
  EXPECT_THAT(prices(),
              ElementsAre(MatchesRegex(R"(<s>\$[0-9]+\.[0-9]{2}</s>)"), MatchesRegex(R"(\$[0-9]+\.[0-9]{2})")));
  // The shop stays open during the change, so the prices must be rewritten in place: from dollars
  // with two decimals to won with a thousands comma and none.
  ZELKLocalizationManager::Instance->SetLanguage(ESystemLanguage::Korean);
  EXPECT_THAT(prices(), ElementsAre(MatchesRegex("<s>[0-9]+,[0-9]{3}원</s>"), MatchesRegex("[0-9]+,[0-9]{3}원")));

  game.Choose("Shrink");
  EXPECT_EQ(ShownPackages(game).size(), 1u);
  game.Choose("Expand");
  // Leaves the shop unfolded, so the single package found on the return shows that entering folds
  // the list again.
  game.TapWhenReady("MainTab");
  EnterShop(game);
  EXPECT_EQ(ShownPackages(game).size(), 1u);
}

// A count as the chest info shows it: one number, or both ends of its range.
std::string RangeShown(int least, int most) {
  return least == most ? std::to_string(least) : Format("{0}-{1}", least, most);
}

// The popup shows each end of every range that it tells.
void ExpectShown(ShopRig& game, EChest chest, const ChestContents& told) {
  const std::string panel = "CHESTINFO/" + ToString(chest);
  EXPECT_EQ(game.TextOf(panel + "/CHEST_INFO_GIFTS"),
            Format(ZELKLocalizer::Dic.at("CHEST_INFO_GIFTS"), RangeShown(told.MinGifts, told.MaxGifts)));
  // A kind that is both sure and drawn has one row with both columns filled. The comparison of
  // pointers below tells which list is at hand, as the chance belongs to drawn gifts alone.
  for (const auto& [gifts, column] : {std::pair{&told.Sure, "Sure"}, {&told.Drawn, "Drawn"}}) {
    for (const ChestContents::Gift& gift : *gifts) {
      const std::string row = panel + "/" + ToString(gift.Kind);
      EXPECT_EQ(game.TextOf(row + "/" + column), "X" + RangeShown(gift.MinCount, gift.MaxCount)) << row;
      if (gifts == &told.Drawn) {
        EXPECT_EQ(game.TextOf(row + "/Chance"), GlimmoraExtensions::ToPercentString(gift.Chance)) << row;
      }
    }
  }
}

TEST(ChestInfo, TellsWhatTheChestsReallyGive) {
  ShopRig game;
  game.Choose("ChestInfo", "CHESTINFO");
  // For 3000 independent draws the standard error of a share is at most about 0.009, well within
  // the tolerance of 0.025 below. Fewer openings would need a wider one.
  constexpr int Openings = 3000;
  for (const auto& chest : DataManager::Balance().ChestValues) {
    SCOPED_TRACE(ToString(chest.ChestType));
    const auto told = ChestContents::Of(chest, PlayerManager::Stage.CurrentStageNumber);
    // The popup lists the chests that the shop sells.
    if (FindRow(DataManager::Chest().DB, &ChestData::Chest, chest.ChestType)) ExpectShown(game, chest.ChestType, told);
    // Kind and count must fit the same range. A count that lies between two told ranges is untold.
    const auto isTold = [&told](EShopItem kind, int count) {
      const auto fits = [&](const ChestContents::Gift& gift) {
        return gift.Kind == kind && gift.MinCount <= count && count <= gift.MaxCount;
      };
      return std::ranges::any_of(told.Sure, fits) || std::ranges::any_of(told.Drawn, fits);
    };
    std::map<EShopItem, int> drawn;
    std::set<std::pair<EShopItem, int>> untold;
    std::set<int> sizes, rubies;
    int others = 0;
    for (int opening = 0; opening < Openings; ++opening) {
      const auto gifts = DrawGifts(chest);
      sizes.insert(static_cast<int>(gifts.size()));
      // Gifts beyond the sure ones, the base for the chances: an opening of 5 gifts with 2 sure
      // adds 3.
      others += static_cast<int>(gifts.size() - told.Sure.size());
      for (const GiftData& gift : gifts) {
        const EShopItem kind = KindOf(gift.Reward);
        ++drawn[kind];
        if (!isTold(kind, gift.Count)) untold.emplace(kind, gift.Count);
        if (kind == EShopItem::Ruby) rubies.insert(gift.Count);
      }
      // A gift does not tell whether it was sure or drawn, so all are counted above and one of
      // each sure kind is taken off here. A promised kind that did not come would push its count
      // down and fail the share below.
      for (const auto& sure : told.Sure) --drawn[sure.Kind];
    }
    // Both ends of the told range must really occur, not merely bound what was seen.
    EXPECT_EQ(std::pair(*sizes.begin(), *sizes.rbegin()), std::pair(told.MinGifts, told.MaxGifts));
    EXPECT_THAT(untold, IsEmpty());
    // Works both ways: every ruby count of the table must turn up, and no other.
    EXPECT_THAT(rubies, testing::UnorderedElementsAreArray(chest.RestCount.RubyCount));
    for (const auto& [kind, times] : drawn) {
      // A kind that is not told as drawn has no row, so its share must be near 0. That holds for a
      // sure kind once its sure gifts are taken off.
      const auto* gift = FindRow(told.Drawn, &ChestContents::Gift::Kind, kind);
      EXPECT_NEAR(1.0 * times / others, gift ? gift->Chance : 0, 0.025) << ToString(kind);
    }
  }
}

TEST(ChestInfo, OpensAtItsTopWithTheStarsOfThePresentStage) {
  ShopRig game;
  game.Choose("ChestInfo", "CHESTINFO");
  const std::string early = game.TextOf("CHESTINFO/Gold/Star/Drawn");
  game.Drag("CHESTINFO/List", {0, 900});
  // The reference is used again after the popup has closed and reopened, so the same list must
  // serve both times.
  auto& list = *game.Find("CHESTINFO/List")->Get<ui::ScrollView>();
  EXPECT_LT(list.VerticalPosition(), 1);
  game.Answer("Close");

  // Changed while the popup is closed: the star range must be worked out at each opening, and the
  // list, left scrolled down, must return to its top.
  PlayerManager::Stage.CurrentStageNumber = 30;
  game.Choose("GoldChest", "BUYCHEST");
  game.Tap("BUYCHEST/ChestInfo");
  game.AwaitPopup("CHESTINFO");
  EXPECT_EQ(list.VerticalPosition(), 1);
  EXPECT_NE(game.TextOf("CHESTINFO/Gold/Star/Drawn"), early);
}

}  // namespace
}  // namespace glimmora
