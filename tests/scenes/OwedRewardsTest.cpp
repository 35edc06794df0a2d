#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/chests/GachaPageManager.h"
#include "rewards/results/ClearPageManager.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

// Each earlier run takes a reward that is paid some frames later, and ends at once, as a phone ends an app that is in
// the background.

int KeysNeeded() { return DataManager::Balance().GetKeyNeedsToOpenRoyalChest(PlayerManager::RoyalOpenCount); }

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

void ConfirmBossChest(GameRig& game) {
  ShowResult(game, "CLEAR", 5);
  game.TapWhenReady("ClearPage/OpenChest");
}

void StartBattle(GameRig& game) {
  game.TapWhenReady("Play");
  game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the player's turn");
}

// Whether the confirmation also fills the royal keys.
class OwedBossChest : public testing::TestWithParam<bool> {};

TEST_P(OwedBossChest, OpensOnceInTheNextRunAndLeadsBackToTheLobby) {
  const bool fillsTheKeys = GetParam();
  const Store::Values saved = EarlierRun([&](GameRig& game) {
    game.Boot();
    // The first royal chest needs the three keys of a boss, the second more.
    if (!fillsTheKeys) PlayerManager::AddRoyalOpen();
    ConfirmBossChest(game);
    Store::Get().SetString("chest", game.The<ClearPageManager>().ChestPicture->Sprite.Name());
  });

  GameRig game({.Saved = saved});
  game.Boot();
  std::map<std::string, int> owned = OwnedByName();
  game.AwaitPage("GACHA");
  EXPECT_EQ(game.The<GachaPageManager>().Chest->Sprite.Name(), std::get<std::string>(saved.at("chest")));
  for (const GiftData& gift : game.The<GachaPageManager>().Gifts()) owned[NameOf(gift.Reward)] += gift.Count;
  EXPECT_EQ(OwnedByName(), owned);

  OpenChest(game);
  game.AwaitPage("MAIN");
  game.Wait(3);
  EXPECT_EQ(game.Page(), "MAIN");
  EXPECT_EQ(OwnedByName(), owned);

  // The royal chest that the keys owe waits for the next clear, as it would have in the earlier run.
  ASSERT_EQ(PlayerManager::RoyalKey >= KeysNeeded(), fillsTheKeys);
  if (!fillsTheKeys) return;
  ShowResult(game, "CLEAR", 6);
  game.TapWhenReady("ClearPage/Card0/Faces");
  game.AwaitPage("GACHA");
  EXPECT_EQ(BlackBoard::ChestToOpen, EChest::Royal);
}

INSTANTIATE_TEST_SUITE_P(Keys, OwedBossChest, testing::Bool());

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

  GameRig game({.Saved = saved});
  game.Boot();
  game.Wait(3);
  EXPECT_EQ(game.Page(), "MAIN");
  EXPECT_EQ(Holdings(), std::get<std::string>(saved.at("holdings")));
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

// A save is outside input.
TEST(OwedRewards, ASavedDebtPaysTheChestsThatItNamesOneAfterTheOtherAndNoBuffThatTheTableLacks) {
  GameRig game({.Saved = {{"OWEDBOSSCHESTS", "Gold Golden Legend"}, {"OWEDBUFF", int64_t{99}}}});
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
