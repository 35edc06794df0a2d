#include <gmock/gmock.h>

#include <sstream>

#include "battle/BattleManager.h"
#include "framework/ads/AdSystem.h"
#include "framework/ads/AlderAdsRewardedAdModule.h"
#include "framework/ads/BirchAdsRewardedAdModule.h"
#include "framework/ads/HelixAdsRewardedAdModule.h"
#include "framework/core/Format.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/chests/GachaPageManager.h"
#include "rewards/results/ClearPageManager.h"
#include "support/Jobs.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Each earlier run takes a reward that is paid some frames later, and ends at once, as a phone ends an app that is in
// the background.

std::string NameOf(const RewardItem& item) {
  if (const auto* cat = std::get_if<ECat>(&item)) return DataManager::Cat().Get(*cat).NameTextKey;
  if (const auto* equipment = std::get_if<EEquipment>(&item)) {
    return DataManager::Equipment().Get(*equipment).EquipmentNameKey;
  }
  return std::get<ECurrency>(item) == ECurrency::Star ? "STAR" : "RUBY";
}

std::string Holdings() {
  std::string holdings = "keys=" + std::to_string(PlayerManager::RoyalKey);
  for (const auto& [name, count] : OwnedByName()) holdings += ' ' + name + '=' + std::to_string(count);
  return holdings;
}

void ConfirmBossChest(GameRig& game, bool confirmed = true) {
  ShowResult(game, "CLEAR", 5);
  if (confirmed) game.TapWhenReady("ClearPage/OpenChest");
}

void StartBattle(GameRig& game) {
  game.TapWhenReady("Play");
  game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the player's turn");
}

std::string PictureOf(EChest chest) { return DataManager::Chest().Get(chest).Sprite.Name(); }

// Opens the chests that come, and checks that each gives its gifts once; ends when the page stays, or after more chests
// than any test owes. Returns the chests' pictures.
std::vector<std::string> TakeChestsUntilThePageStays(GameRig& game, const std::string& page = "MAIN") {
  std::vector<std::string> chests;
  std::map<std::string, int> owned = OwnedByName();
  for (game.Wait(1.5); game.Page() == "GACHA" && chests.size() < 8; game.Wait(1.5)) {
    const auto& chestPage = game.The<GachaPageManager>();
    chests.push_back(chestPage.Chest->Sprite.Name());
    for (const GiftData& gift : chestPage.Gifts()) owned[NameOf(gift.Reward)] += gift.Count;
    EXPECT_EQ(OwnedByName(), owned) << chests.back();
    OpenChest(game);
  }
  EXPECT_EQ(game.Page(), page);
  EXPECT_EQ(OwnedByName(), owned);
  return chests;
}

// The next run stays in the lobby with the holdings that the earlier one noted.
void ExpectTheLobbyToPayNothingMore(const Store::Values& saved) {
  GameRig game({.Saved = saved});
  game.Boot();
  game.Wait(3);
  EXPECT_EQ(game.Page(), "MAIN");
  EXPECT_EQ(Holdings(), std::get<std::string>(saved.at("holdings")));
}

// A boss clear whose keys fill the royal chest, or not, and the last page that the earlier run reaches: the clear page
// before its chest card is confirmed, or after, or a chest page.
struct BossClearKill {
  bool FillsTheKeys;
  int ChestsPaidBefore;
  bool Confirmed = true;
};

class OwedBossChest : public testing::TestWithParam<BossClearKill> {};

TEST_P(OwedBossChest, AndTheRoyalChestOfItsKeysOpenOnceAcrossTheKillAndLeadBackToTheLobby) {
  const auto [fillsTheKeys, paidBefore, confirmed] = GetParam();
  const Store::Values saved = EarlierRun([&](GameRig& game) {
    game.Boot();
    // The first royal chest needs the three keys of a boss, the second more.
    if (!fillsTheKeys) PlayerManager::AddRoyalOpen();
    ConfirmBossChest(game, confirmed);
    std::string chests = game.The<ClearPageManager>().ChestPicture->Sprite.Name();
    if (fillsTheKeys) chests += ' ' + PictureOf(EChest::Royal);
    Store::Get().SetString("chests", chests);
    for (int paid = 0; paid < paidBefore; ++paid) {
      if (paid > 0) OpenChest(game);
      game.AwaitPage("GACHA");
    }
  });
  std::istringstream names(std::get<std::string>(saved.at("chests")));
  const std::vector<std::string> chests{std::istream_iterator<std::string>(names), {}};

  GameRig game({.Saved = saved});
  game.Boot();
  EXPECT_THAT(TakeChestsUntilThePageStays(game), ElementsAreArray(chests.begin() + paidBefore, chests.end()));
  const int keys = fillsTheKeys ? 0 : 3;
  EXPECT_EQ(PlayerManager::RoyalKey, keys);
  EXPECT_EQ(PlayerManager::RoyalOpenCount, 1);

  // No key is lost: the next stage's card adds one, and opens no chest.
  ShowResult(game, "CLEAR", 6);
  game.TapWhenReady("ClearPage/Card0/Faces");
  game.TapWhenReady("ClearPage/Home");
  EXPECT_EQ(PlayerManager::RoyalKey, keys + 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, OwedBossChest,
                         testing::Values(BossClearKill{false, 0, false}, BossClearKill{true, 0, false},
                                         BossClearKill{false, 0}, BossClearKill{true, 0}, BossClearKill{true, 1},
                                         BossClearKill{true, 2}));

// A clear of cards that the earlier run leaves on "Pick a card!", and what the pick leaves.
struct PickKill {
  int Stage, Highest, NextStage, Keys;
};

// What the three cards show once one is picked, and what the player holds.
std::string PickOnTheReopenedPage(GameRig& game) {
  game.AwaitPage("CLEAR");
  const ClearPageManager& page = game.The<ClearPageManager>();
  if (!page.PickPrompt->IsActiveInScene()) throw RigFailure("The pick is not offered");
  game.TapWhenReady("ClearPage/Card1/Faces");
  game.Wait(2);
  std::string faces;
  for (const auto& card : page.Cards) {
    const auto& picture = card->Cat->IsRunning() ? card->Cat : card->Equipment;
    faces += card->Star->IsActiveSelf()   ? "star"
             : card->Ruby->IsActiveSelf() ? "ruby"
             : picture->IsRunning()       ? picture->Sprite.Name()
                                          : "blank";
    faces += card->Amount->Text + ' ';
  }
  return faces + Format("stage {0} of {1}, keys {2}", PlayerManager::Stage.CurrentStageNumber,
                        PlayerManager::Stage.HighestStageNumber, PlayerManager::RoyalKey);
}

class KilledBeforeThePick : public testing::TestWithParam<PickKill> {};

TEST_P(KilledBeforeThePick, TheNextStartOpensTheSamePickAndPaysItOnce) {
  const PickKill c = GetParam();
  // As the battle left it.
  StagePlayData stage;
  stage.CurrentStageNumber = c.Stage;
  stage.HighestStageNumber = c.Highest;
  const Store::Values won = KilledRun(
      [&](GameRig& game) {
        game.Boot();
        ShowResult(game, "CLEAR", c.Stage, c.Highest);
      },
      {.Saved = {{"Stage", stage.ToText()}}});
  // Were the cards dealt anew, another seed would deal others.
  std::vector<Job> starts;
  for (const uint64_t seed : {2, 3}) {
    starts.push_back({Format("seed {0}", seed), [&, seed] {
                        GameRig game({.Seed = seed, .Saved = won});
                        game.Boot();
                        return PickOnTheReopenedPage(game);
                      }});
  }
  const auto picks = RunJobs(starts);
  ASSERT_TRUE(picks[0] && picks[1]);
  EXPECT_EQ(*picks[0], *picks[1]);
  EXPECT_THAT(*picks[0], testing::EndsWith(Format("stage {0} of {1}, keys {2}", c.NextStage,
                                                  std::max(c.NextStage, c.Highest), c.Keys)));

  // Once the pick is stored, nothing of it is offered again.
  const Store::Values picked = KilledRun(
      [](GameRig& game) {
        game.Boot();
        game.AwaitPage("CLEAR");
        game.TapWhenReady("ClearPage/Card1/Faces");
        Store::Get().SetString("holdings", Holdings());
      },
      {.Saved = won});
  ExpectTheLobbyToPayNothingMore(picked);
  EXPECT_EQ(PlayerManager::Stage.CurrentStageNumber, c.NextStage);
}

// A plain stage, an elite one, and the stage before a boss replayed, which brings no key.
INSTANTIATE_TEST_SUITE_P(Stages, KilledBeforeThePick,
                         testing::Values(PickKill{2, 2, 3, 1}, PickKill{3, 3, 4, 1}, PickKill{4, 5, 4, 0}));

TEST(OwedPick, OneThatCannotBeReadIsKeptAsideAndTheMainPageStays) {
  for (const Store::Value& stored :
       {Store::Value{"Normal STAR/10 RUBY/x -/0"}, Store::Value{"Elite C:Nobody/3 -/0 -/0"},
        Store::Value{"Normal STAR/10"}, Store::Value{int64_t{3}}}) {
    const Store::Values saved = EarlierRun(
        [&](GameRig& game) {
          game.ExpectError("OWEDPICK cannot be read");
          game.Boot();
          game.Wait(1);
          Store::Get().SetString("page", game.Page());
          Store::Get().SetInt("errors", game.CountLogged("OWEDPICK cannot be read"));
        },
        {.Saved = {{"OWEDPICK", stored}}});
    EXPECT_EQ(std::get<std::string>(saved.at("page")), "MAIN");
    EXPECT_EQ(std::get<int64_t>(saved.at("errors")), 1);
    EXPECT_EQ(saved.at("OWEDPICK.damaged"), stored);
    EXPECT_EQ(saved.at("OWEDPICK"), Store::Value{""});
  }
}

// The next run comes to a clear, normal or boss, before the main page has opened what the kill left owed: the keys
// of that clear stay with the player.
struct ClearFirst {
  int Stage, KeysLeft;
};

class OwedRoyalChest : public testing::TestWithParam<ClearFirst> {};

TEST_P(OwedRoyalChest, OpensOnceAndTakesOnlyTheKeysThatFilledItWhenAClearComesFirst) {
  GameRig game({.Saved = {{"OWEDBOSSCHESTS", "Gold Royal"}, {"RKEY", int64_t{3}}}});
  game.Boot();
  ShowResult(game, "CLEAR", GetParam().Stage);
  game.TapWhenReady(game.IsShown("ClearPage/OpenChest") ? "ClearPage/OpenChest" : "ClearPage/Card0/Faces");
  std::vector<EChest> opened;
  game.StepUntil(
      [&] {
        if (game.Page() == "GACHA") {
          opened.push_back(BlackBoard::ChestToOpen);
          OpenChest(game);
        }
        return game.Page() == "MAIN" || game.CanTap(game.TryFind("ClearPage/Home"));
      },
      "the end of the clear page", 60);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), EChest::Royal);
  EXPECT_EQ(std::ranges::count(opened, EChest::Royal), 1);
  if (game.Page() == "CLEAR") game.Tap("ClearPage/Home");

  EXPECT_THAT(TakeChestsUntilThePageStays(game), ElementsAre(PictureOf(EChest::Gold)));
  EXPECT_EQ(PlayerManager::RoyalKey, GetParam().KeysLeft);
  EXPECT_EQ(PlayerManager::RoyalOpenCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, OwedRoyalChest, testing::Values(ClearFirst{6, 1}, ClearFirst{5, 3}));

// Whether the chest page that the earlier run ends on opens an owed chest, or one straight from the clear page.
class EndOnTheChestPage : public testing::TestWithParam<bool> {};

TEST_P(EndOnTheChestPage, AfterItsSetUpNothingIsPaidAgain) {
  const auto endOnTheChestPage = [](GameRig& game) {
    game.AwaitPage("GACHA");
    Store::Get().SetString("holdings", Holdings());
  };
  const bool isOwed = GetParam();
  Store::Values saved = EarlierRun([&](GameRig& game) {
    game.Boot();
    // The keys fill no royal chest.
    PlayerManager::AddRoyalOpen();
    ConfirmBossChest(game);
    if (!isOwed) endOnTheChestPage(game);
  });
  if (isOwed) {
    saved = EarlierRun(
        [&](GameRig& game) {
          game.Boot();
          endOnTheChestPage(game);
        },
        {.Saved = saved});
  }

  ExpectTheLobbyToPayNothingMore(saved);
}

INSTANTIATE_TEST_SUITE_P(Owed, EndOnTheChestPage, testing::Bool());

TEST(OwedBuff, ABuffTakenAsTheRunEndsStrengthensTheNextRunsFirstBattleAlone) {
  const Store::Values buffed = EarlierRun([](GameRig& game) {
    game.Boot();
    ShowResult(game, "FAILED", 7);
    // Until the card has turned in, its button does nothing.
    game.Wait(1);
    game.Tap("BuffCard/Ad");
    game.StepUntil([] { return BlackBoard::IsBuffed; }, "the buff");
    Store::Get().SetFloat("buff", BlackBoard::BuffValue);
  });
  // That battle uses it up, though its run ends in it.
  const Store::Values fought = EarlierRun(
      [](GameRig& game) {
        game.Boot();
        StartBattle(game);
        Store::Get().SetFloat("battle's buff", BattleManager::Instance->OneTimeBuff);
      },
      {.Saved = buffed});
  EXPECT_EQ(fought.at("battle's buff"), buffed.at("buff"));

  GameRig game({.Saved = fought});
  game.Boot();
  StartBattle(game);
  EXPECT_EQ(BattleManager::Instance->OneTimeBuff, 1);
}

// The debug panel stays over the ad's card, so a battle can begin while the ad plays.
TEST(OwedFreeChest, AnAdThatEndsInABattleKeepsItsChestForTheNextVisitToTheShop) {
  const Store::Values saved = KilledRun([](GameRig& game) {
    game.Boot({.PlaceholderAds = true, .DebugPanel = true});
    EnterShop(game);
    game.ScrollTo("FreeChest/Watch");
    // The shop still slides away.
    game.Tap("MainTab");
    game.Tap("FreeChest/Watch");
    game.TapWhenReady("FoldLobby");
    game.TapWhenReady("IceBoss");
    game.AwaitPage("BATTLE");
    game.Wait(3);
    game.Tap("PlaceholderAd/Close");
    game.Wait(1);
    Store::Get().SetString("page", game.Page());
  });
  EXPECT_EQ(std::get<std::string>(saved.at("page")), "BATTLE");

  ShopRig game({.Saved = saved});
  game.AwaitPage("GACHA");
  EXPECT_EQ(BlackBoard::ChestToOpen, EChest::Normal);
  OpenChest(game);
  game.AwaitPage("SHOP");
  game.Wait(3);
  EXPECT_EQ(game.Page(), "SHOP");
  EXPECT_TRUE(game.IsShown("FreeChest/Timer"));
}

// An ad asked for before the page has settled, on the main page and on the shop, through the ad system or, as the
// developers' panel asks, of one network: the owed chest opens once its card is closed, not beneath it.
struct AdOverADebt {
  bool OnTheShop;
  // Of the network; none for the ad system.
  AdModule* (*Network)(GameRig&);
};

template <class Module>
AdModule* NetworkOf(GameRig& game) {
  return &game.The<Module>();
}

class OwedChestAndAnAd : public testing::TestWithParam<AdOverADebt> {};

TEST_P(OwedChestAndAnAd, TheChestWaitsForTheAdsCard) {
  const auto [onTheShop, network] = GetParam();
  GameRig game(
      {.Saved = {{onTheShop ? "OWEDCHESTS" : "OWEDBOSSCHESTS", onTheShop ? Store::Value{int64_t{1}} : "Gold"}}});
  game.Boot({.PlaceholderAds = true});
  if (onTheShop) game.Tap("ShopTab");
  game.Wait(0.2);
  ASSERT_TRUE(AdSystem::Instance->IsRewardedAdReady());
  network ? network(game)->ShowAd() : AdSystem::Instance->ShowRewardedAd([] {});
  game.Wait(2);
  EXPECT_TRUE(game.IsShown("PlaceholderAd"));
  EXPECT_EQ(game.Page(), onTheShop ? "SHOP" : "MAIN");
  game.Tap("PlaceholderAd/Close");
  game.AwaitPage("GACHA");
  EXPECT_EQ(BlackBoard::ChestToOpen, onTheShop ? EChest::Legend : EChest::Gold);
}

INSTANTIATE_TEST_SUITE_P(Pages, OwedChestAndAnAd,
                         testing::Values(AdOverADebt{false, nullptr}, AdOverADebt{true, nullptr},
                                         AdOverADebt{false, NetworkOf<BirchAdsRewardedAdModule>},
                                         AdOverADebt{false, NetworkOf<AlderAdsRewardedAdModule>},
                                         AdOverADebt{true, NetworkOf<HelixAdsRewardedAdModule>}));

// As runs that ended at the wrong moments would leave them.
TEST(OwedRewards, OfEveryKindAtOnceEachIsPaidOnceInOrderOnItsOwnPage) {
  GameRig game({.Saved = {{"OWEDBOSSCHESTS", "Gold Royal"},
                          {"RKEY", int64_t{3}},
                          {"OWEDCHESTS", int64_t{1}},
                          {"OWEDFREECHESTS", int64_t{1}},
                          {"OWEDBUFF", int64_t{20}}}});
  game.Boot();
  // Before the main page has opened its chests.
  game.Tap("ShopTab");
  EXPECT_THAT(TakeChestsUntilThePageStays(game, "SHOP"),
              ElementsAre(PictureOf(EChest::Legend), PictureOf(EChest::Normal)));
  game.Tap("MainTab");
  EXPECT_THAT(TakeChestsUntilThePageStays(game), ElementsAre(PictureOf(EChest::Gold), PictureOf(EChest::Royal)));
  game.Tap("ShopTab");
  EXPECT_THAT(TakeChestsUntilThePageStays(game, "SHOP"), IsEmpty());

  game.Tap("MainTab");
  StartBattle(game);
  EXPECT_FLOAT_EQ(BattleManager::Instance->OneTimeBuff, 1.2f);
}

// A save is outside input.
TEST(OwedRewards, ASavedDebtPaysTheChestsThatItNamesOneAfterTheOtherAndNoBuffThatTheTableLacks) {
  GameRig game({.Saved = {{"OWEDBOSSCHESTS", "Gold Golden Legend"}, {"OWEDBUFF", int64_t{99}}}});
  game.ExpectError("OWEDBOSSCHESTS names chests that the game lacks");
  game.Boot();
  for (const EChest chest : {EChest::Gold, EChest::Legend}) {
    game.AwaitPage("GACHA");
    EXPECT_EQ(BlackBoard::ChestToOpen, chest);
    OpenChest(game);
  }
  game.AwaitPage("MAIN");
  game.Wait(3);
  EXPECT_EQ(game.Page(), "MAIN");
  StartBattle(game);
  EXPECT_EQ(BattleManager::Instance->OneTimeBuff, 1);
}

}  // namespace
}  // namespace glimmora
