/*
 * Drives the debug panel through the game's own buttons and fields and checks that its effects
 * reach the saved progress, the pages already open and a running battle. A test boots a game, in
 * most cases unfolds one of the panel's windows, taps by name and waits for pages or popups.
 * Progress and the flags on the black board are static, so they are read directly; calling Load
 * first shows what was stored and not just what is in memory.
 */
#include <gmock/gmock.h>

#include "battle/BattleManager.h"
#include "effects/skills/SkillButton.h"
#include "engine/services/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/Format.h"
#include "framework/ui/UIEvent.h"
#include "framework/ui/ZELKPageController.h"
#include "game/common/BlackBoard.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/debug/TestManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/navigation/NaviManager.h"
#include "rewards/results/RoyalChestKeyProgressDisplay.h"
#include "support/GameRig.h"
#include "support/LobbyDrivers.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

// The handle toggles its window, so a later tap on the same name folds it again.
void BootWithWindow(GameRig& game, const std::string& handle) {
  game.Boot({.PlaceholderAds = true, .DebugPanel = true});
  game.TapWhenReady(handle);
}

void Enter(GameRig& game, const std::string& field, const std::string& text, const std::string& button) {
  game.TapWhenReady(field);
  // Sixteen backspaces remove what the field held, so this works for up to sixteen characters; the
  // longest text entered here has eleven.
  Input::Type(std::string(16, '\b') + text);
  // The field has to take in the typing before the button makes use of it.
  game.Step();
  game.Tap(button);
}

// The number on the chip that the stage path enlarges, that of the stage that Play starts.
std::string MarkedStage(const GameRig& game) {
  // If no chip is enlarged, the result is none, which matches no stage number, so a comparison
  // fails with a telling value.
  for (int index = 0; index < GlimmoraExtensions::StagesPerCycle; ++index) {
    const std::string chip = Format("StagePath/Chip{0}", index);
    if (game.Find(chip)->LocalScale.x > 1) return game.TextOf(chip);
  }
  return "none";
}

void StartBattle(GameRig& game) {
  game.TapWhenReady("Play");
  // Play leads over the bridge first, so the battle takes input some time after the tap.
  game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the player's turn");
}

TEST(DebugPanel, IsGoneFromAnOrdinaryGameAndSoIsItsSwitch) {
  GameRig game;
  game.Boot();
  EXPECT_FALSE(game.IsShown("DebugPanel"));
  game.Tap("Settings");
  game.AwaitPopup("SETTINGS");
  EXPECT_FALSE(game.IsShown("DebugSwitch"));
}

TEST(DebugPanel, TheSettingsSwitchItOffAndOn) {
  GameRig game;
  game.Boot({.DebugPanel = true});
  game.Tap("Settings");
  // The label names what the next tap does, so it has to change along with the panel.
  EXPECT_EQ(game.TextOf("DebugSwitch"), "HIDE DEBUG BUTTON");
  game.TapWhenReady("DebugSwitch");
  EXPECT_FALSE(game.IsShown("DebugPanel"));
  EXPECT_EQ(game.TextOf("DebugSwitch"), "SHOW DEBUG BUTTON");
  game.Tap("DebugSwitch");
  EXPECT_TRUE(game.IsShown("DebugPanel"));
}

TEST(DebugPanel, LevelsStopAtTheTestMaximumAndAreSaved) {
  GameRig game;
  BootWithWindow(game, "FoldLobby");
  game.TapWhenReady("Levels +1");
  EXPECT_EQ(PlayerManager::Cat.GetRow(ECat::DarkLegendCat)->Status.Level, 2);
  game.Tap("Levels +1");
  game.Tap("All max");
  // Reads the progress back from the store, so the checks that follow fail if the maximum was not
  // saved.
  PlayerManager::Load();
  EXPECT_EQ(PlayerManager::Deck.AvailableEquipmentSlotCount, 4);

  // At level 50 a further step has to change nothing.
  game.Tap("Levels +1");
  for (const auto& status : {PlayerManager::Cat.GetRow(ECat::DarkLegendCat)->Status,
                             PlayerManager::Equipment.GetRow(EEquipment::Dice)->Status}) {
    EXPECT_TRUE(status.Known);
    EXPECT_EQ(status.Level, 50);
    EXPECT_EQ(status.Stack, 1);
  }
}

TEST(DebugPanel, LevelsShowAtOnceInThePickers) {
  GameRig game;
  BootWithWindow(game, "FoldLobby");
  for (const char* button : {"Cats +100", "Items +100", "FoldLobby"}) game.TapWhenReady(button);
  // Fills the open equipment slots. With one still free, Use would have no need to ask which item
  // to exchange, and the picker tested below would not come up.
  for (const char* item : {"Dice", "Gun"}) ChooseInDeck(game, "EquipmentTab", item, "Use");
  ASSERT_FALSE(PlayerManager::Deck.HasAvailableSlot());
  const std::tuple<const char*, const char*, const char*> pickers[] = {
      {"CatsTab", "DarkNormalCat", "CATCHANGE/Place0"}, {"EquipmentTab", "Battery", "EQUIPCHANGE/Place0/Level"}};
  int level = 1;
  // The level counts on through both rounds because the button raises cats and items alike: the
  // first picker goes from 1 to 2, the second from 2 to 3.
  for (const auto& [tab, incoming, shownLevel] : pickers) {
    ChooseInDeck(game, tab, incoming, "Use");
    EXPECT_EQ(game.TextOf(shownLevel), Format("Lv.{0}", level)) << incoming;
    for (const char* button : {"FoldLobby", "Levels +1", "FoldLobby"}) game.TapWhenReady(button);
    EXPECT_EQ(game.TextOf(shownLevel), Format("Lv.{0}", ++level)) << incoming;
    game.PressBack();
    game.AwaitPopup("");
  }
}

TEST(DebugPanel, AllMaxShowsAtOnceOnTheEquipmentTab) {
  GameRig game;
  game.Boot({.DebugPanel = true});
  game.Tap("DeckTab");
  game.TapWhenReady("EquipmentTab");
  game.Tap("FoldLobby");
  game.TapWhenReady("Levels +1");
  // The price proves that the third place is still for sale; without that, the checks after All
  // max would show little.
  EXPECT_EQ(game.TextOf("EquipmentBar/Place2/Price"),
            std::to_string(DataManager::Price().EquipmentSlot.GetPrice(2)->Amount));
  for (const char* button : {"All max", "FoldLobby"}) game.TapWhenReady(button);

  for (EEquipment item : AllOf<EEquipment>()) {
    EXPECT_FALSE(game.IsShown(ToString(item) + "/Padlock")) << ToString(item);
    EXPECT_EQ(game.TextOf(ToString(item) + "/Level"), "Lv.50") << ToString(item);
  }
  for (int place = 0; place < DeckPlayData::MaxSlotCount; ++place) {
    for (const char* mark : {"Plus", "Padlock"})
      EXPECT_FALSE(game.IsShown(Format("EquipmentBar/Place{0}/{1}", place, mark)));
  }
  // The slot that was for sale is open.
  game.Tap("EquipmentBar/Place2");
  game.Wait(0.5);
  EXPECT_EQ(game.Popup(), "");
}

TEST(DebugPanel, AllMaxTakesAwayTheOfferOfASlotThatItOpens) {
  GameRig game;
  game.Boot({.DebugPanel = true});
  // The offer is already on screen when the panel opens the slots, so it has to notice the change
  // by itself.
  OpenSlotOffer(game);
  game.Tap("FoldLobby");
  game.TapWhenReady("All max");
  // Left open, it would sell a fifth slot.
  game.AwaitPopup("");
}

TEST(DebugPanel, AllMaxCountsNoLevelBeyondTheTopOnTheDeckTab) {
  GameRig game;
  BootWithWindow(game, "FoldLobby");
  // The hundred copies of each would also allow level-ups; at the top level they must add nothing
  // to the count.
  for (const char* button : {"Cats +100", "Items +100", "All max"}) game.TapWhenReady(button);
  // Every cat and item is new, and none has a level left to take.
  EXPECT_EQ(game.TextOf("DeckTab/DeckAlert"), std::to_string(AllOf<ECat>().size() + AllOf<EEquipment>().size()));
}

TEST(DebugPanel, AJumpShowsAtOnceOnTheDeckAndTheStagePath) {
  GameRig game;
  BootWithWindow(game, "FoldLobby");
  game.Tap("DeckTab");
  game.TapWhenReady("EquipmentTab");
  EXPECT_TRUE(game.IsShown("Ribbon/UnlockSign"));
  Enter(game, "StageField", "20", "Jump to stage");
  // Stage 20 opens Ribbon but not yet Paint, so the tab has to follow the stage and not simply
  // open everything.
  EXPECT_FALSE(game.IsShown("Ribbon/UnlockSign"));
  EXPECT_TRUE(game.IsShown("Paint/UnlockSign"));

  game.Tap("MainTab");
  game.AwaitPage("MAIN");
  Enter(game, "StageField", "37", "Jump to stage");
  // The path shows a cycle of five: 37 belongs to 36 to 40 and sits on the second chip.
  EXPECT_EQ(MarkedStage(game), "37");
}

TEST(DebugPanel, AJumpShowsAtOnceInTheOpenChestInformation) {
  ShopRig game({}, {.DebugPanel = true});
  game.Choose("ChestInfo", "CHESTINFO");
  game.Drag("CHESTINFO/List", {0, 900});
  // Lets the list come to rest, or its own motion could change the position that is compared
  // below.
  game.Wait(2);
  const float scrolled = game.Find("CHESTINFO/List")->Get<ui::ScrollView>()->VerticalPosition();
  game.TapWhenReady("FoldLobby");
  Enter(game, "StageField", "30", "Jump to stage");
  game.Step();
  // Read while the popup that was open during the jump is still there. A popup opened afresh
  // supplies the expected text further down, so no chest content is written into the test.
  const std::string shown = game.TextOf("CHESTINFO/Gold/Star/Drawn");
  EXPECT_FLOAT_EQ(game.Find("CHESTINFO/List")->Get<ui::ScrollView>()->VerticalPosition(), scrolled);

  game.Answer("Close");
  game.Choose("ChestInfo", "CHESTINFO");
  EXPECT_EQ(shown, game.TextOf("CHESTINFO/Gold/Star/Drawn"));
}

TEST(DebugPanel, JumpsOnlyToAStageThatCanBePlayed) {
  // Texts that are refused leave the 37 of the first step in place. A number too large for an int
  // goes to the limit instead of being refused, and the final 1 shows that a jump back also lowers
  // the highest stage.
  const std::pair<const char*, int> steps[] = {
      {" 37 ", 37}, {"", 37}, {"0", 37}, {"-4", 37}, {"5x", 37}, {"99999999999", StagePlayData::StageLimit}, {"1", 1}};
  GameRig game;
  BootWithWindow(game, "FoldLobby");
  for (const auto& [text, stage] : steps) {
    Enter(game, "StageField", text, "Jump to stage");
    PlayerManager::Load();
    EXPECT_EQ(PlayerManager::Stage.CurrentStageNumber, stage) << text;
    EXPECT_EQ(PlayerManager::Stage.HighestStageNumber, stage) << text;
  }
}

TEST(DebugPanel, JumpsOnlyToATimeOfDay) {
  GameRig game;
  BootWithWindow(game, "FoldLobby");
  // Wrong lengths come first, then hour 24, minute 60 and second 60, then six characters that are
  // not all digits. Typing replaces the ERROR of the round before, so it has to appear anew.
  for (const char* text : {"", "12345", "1234567", "240000", "126000", "120060", "12a000", "-10000"}) {
    Enter(game, "TimeField", text, "Jump to time");
    EXPECT_EQ(TestManager::Instance->TimeInputField->Text, "ERROR") << text;
  }
  // Each field at both of its ends.
  for (const auto& [text, shown] : {std::pair{"000059", "00:01:00"}, {"235958", "23:59:59"}}) {
    Enter(game, "TimeField", text, "Jump to time");
    // One tick passes: 00:00:59 carries into the minute, and 23:59:58 stays within the day.
    game.Wait(1.1);
    EXPECT_EQ(game.TextOf("GameTimer"), shown) << text;
  }
}

TEST(DebugPanel, AResetFromTheDeckPageStoresANewPlayerAndEndsOnTheMainTab) {
  GameRig game;
  BootWithWindow(game, "FoldLobby");
  game.Tap("DeckTab");
  // Settings leaves a popup open, so the reset has to close that too.
  for (const char* button : {"Stars +10000", "Cats +100", "Settings", "Reset progress"}) game.TapWhenReady(button);
  EXPECT_EQ(game.Popup(), "");
  // Waiting for the bridge first makes sure that the main page seen next is the one that follows
  // the reset.
  game.StepUntil([&] { return game.Page() == "BRIDGE"; });
  game.AwaitPage("MAIN");
  EXPECT_EQ(NaviManager::SelectedTab, ENaviTab::Main);

  PlayerManager::Load();
  EXPECT_EQ(PlayerManager::Star, 0);
  EXPECT_FALSE(PlayerManager::Cat.IsKnown(ECat::DarkLegendCat));
}

TEST(DebugPanel, AResetOffersTheFreeChestAgain) {
  GameRig game;
  game.Boot({.DebugPanel = true});
  EnterShop(game);
  game.ScrollTo("FreeChest/Watch");
  game.TapWhenReady("FreeChest/Watch");
  OpenChest(game);
  game.AwaitPage("SHOP");
  // The timer proves that the free chest was used, so its absence at the end is the reset's doing.
  EXPECT_TRUE(game.IsShown("FreeChest/Timer"));

  game.Tap("FoldLobby");
  game.TapWhenReady("Reset progress");
  game.StepUntil([&] { return game.Page() == "BRIDGE"; });
  game.AwaitPage("MAIN");
  EnterShop(game);
  EXPECT_FALSE(game.IsShown("FreeChest/Timer"));
}

TEST(DebugPanel, AResetLeavesTheNewPlayerNothingThatWasOwed) {
  GameRig game({.Saved = {{"OWEDBOSSCHESTS", "Gold"}, {"OWEDCHESTS", int64_t{2}}, {"OWEDFREECHESTS", int64_t{1}}}});
  int chests = 0;
  // Added before the boot, so that a chest page opened during it is counted too.
  ZELKPageController::OnStartOpenPage.Add([&](const std::string& page) { chests += page == "GACHA"; });
  game.Boot({.DebugPanel = true});
  // The main page is left before it opens its chest, and the failed page stores its buff.
  ShowResult(game, "FAILED", 7);
  game.Wait(1);
  game.Tap("BuffCard/Ad");
  game.StepUntil([] { return BlackBoard::IsBuffed; }, "the buff");

  game.TapWhenReady("FoldLobby");
  game.TapWhenReady("Reset progress");
  game.StepUntil([&] { return game.Page() == "BRIDGE"; });
  game.AwaitPage("MAIN");
  // Gives an owed chest time to open by itself. The same wait follows in the shop, and the asserts
  // stop the test if it is on the wrong page.
  game.Wait(2);
  ASSERT_EQ(game.Page(), "MAIN");
  EnterShop(game);
  game.Wait(2);
  ASSERT_EQ(game.Page(), "SHOP");
  game.Tap("MainTab");
  StartBattle(game);
  // The buff was gained before the reset, so the new player's first battle has to start from the
  // plain value 1.
  EXPECT_EQ(BattleManager::Instance->OneTimeBuff, 1);
  EXPECT_EQ(chests, 0);
}

TEST(DebugPanel, AResetEndsARunningBattleAndLetsNoOtherBegin) {
  GameRig game;
  BootWithWindow(game, "FoldLobby");
  StartBattle(game);
  game.Tap("Reset progress");
  // Tapped right after the reset, without waiting for its page change, and must not start a second
  // battle.
  game.Tap("Play");
  game.Wait(2);
  EXPECT_EQ(game.Page(), "MAIN");
  EXPECT_FALSE(BlackBoard::IsBattlePage);
}

TEST(DebugPanel, AResetOnTheBridgeLeavesNoBattleBehindTheLobby) {
  GameRig game;
  BootWithWindow(game, "FoldLobby");
  game.Tap("Play");
  game.Tap("Reset progress");
  game.Wait(3);
  // Either page is accepted, but flag and page must agree: a battle flag set behind the lobby is
  // the failure meant here.
  EXPECT_EQ(BlackBoard::IsBattlePage, game.Page() == "BATTLE");
}

TEST(DebugPanel, FillsTheSkillsAndForcesALossAndAWin) {
  GameRig game;
  BootWithWindow(game, "FoldBattle");
  StartBattle(game);
  game.Tap("Fill skills");
  const auto isFull = [](Ref<SkillButton> button) { return button->IsFull(); };
  EXPECT_EQ(std::ranges::count_if(game.World.Root()->GetAllInChildren<SkillButton>(), isFull), 4);

  game.Tap("Lose");
  game.AwaitPage("FAILED");
  game.TapWhenReady("Home");
  // The loss ended the first battle, so forcing a win needs a new one.
  StartBattle(game);
  game.Tap("Win");
  game.AwaitPage("CLEAR");
}

TEST(DebugPanel, AForcedOutcomeDoesNothingOutsideABattle) {
  GameRig game;
  BootWithWindow(game, "FoldBattle");
  int outcomes = 0;
  // Both events share one counter, so either of them would show.
  TestManager::OnForceWin.Add([&] { ++outcomes; });
  TestManager::OnForceLose.Add([&] { ++outcomes; });
  for (const char* button : {"Win", "Lose", "Fill skills"}) game.TapWhenReady(button);
  game.Wait(3);
  EXPECT_EQ(outcomes, 0);
  EXPECT_EQ(game.Page(), "MAIN");
}

TEST(DebugPanel, ABossTestStartsFromTheMainPageOnlyWithNothingOverIt) {
  GameRig game;
  BootWithWindow(game, "FoldLobby");
  // Another tab and then a popup block the button in turn; the last tap shows that the same button
  // works once both are gone.
  game.Tap("ShopTab");
  game.TapWhenReady("IceBoss");
  EXPECT_FALSE(BlackBoard::TestBossOnly);

  game.Tap("MainTab");
  game.TapWhenReady("Settings");
  game.AwaitPopup("SETTINGS");
  game.Tap("IceBoss");
  EXPECT_FALSE(BlackBoard::TestBossOnly);
  EXPECT_EQ(game.Page(), "MAIN");

  game.PressBack();
  game.AwaitPopup("");
  game.Tap("IceBoss");
  EXPECT_TRUE(BlackBoard::TestBossOnly);
  EXPECT_EQ(BlackBoard::TestBossType, EType::Ice);
  // Read right after the tap, while the game is still on its way to the battle.
  EXPECT_EQ(game.Page(), "BRIDGE");
}

TEST(DebugPanel, AnAddedKeyReachesTheBarOnlyWhileThatIsShown) {
  GameRig game;
  BootWithWindow(game, "FoldResult");
  const auto& bar = game.The<RoyalChestKeyProgressDisplay>();
  game.TapWhenReady("Key +1");
  // The key goes into the progress, but the hidden bar keeps its old value.
  EXPECT_EQ(bar.Current, 0);

  UIEvent::OpenPage("CLEAR");
  game.Wait(3);
  game.Tap("Key +1");
  // Both keys count: the one added while the bar was hidden has been taken up since the page
  // opened, the other arrives with the tap.
  EXPECT_EQ(PlayerManager::RoyalKey, 2);
  EXPECT_EQ(bar.Current, 2);
}

TEST(DebugPanel, ShowsEachNetworksAd) {
  GameRig game;
  BootWithWindow(game, "FoldResult");
  for (const char* button : {"Birch ad", "Alder ad", "Helix ad"}) {
    game.TapWhenReady(button);
    // Waiting for the close button proves that an ad came up, and closing it clears the way for
    // the next one.
    game.TapWhenReady("PlaceholderAd/Close");
  }
}

}  // namespace
}  // namespace glimmora
