/*
 * Follows the game from launch to the main page, across the bridge between pages and out through
 * the quit popup. The tests run a whole game on the rig, steer its clock, frames, HTTP replies and
 * save, and watch which page and cover are shown. Launch leaves the loading for the test to step
 * through, while Boot serves tests that begin after it.
 */
#include <gmock/gmock.h>

#include "framework/ui/UIEvent.h"
#include "game/flow/BridgePageManager.h"
#include "game/flow/LoadingManager.h"
#include "game/progress/PlayerManager.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

TEST(Loading, LastsItsMinimumTimeWhenTheTimeServiceRefuses) {
  GameRig game;
  game.Launch();
  game.Wait(1.45);
  EXPECT_TRUE(game.IsShown("LoadingScreen"));
  // Together the two waits bracket the end of loading between 1.45 and 1.55 s.
  game.Wait(0.1);
  EXPECT_EQ(game.Page(), "MAIN");
  EXPECT_FALSE(game.IsShown("LoadingScreen"));
}

TEST(Loading, WaitsForTheClockWhateverElseIsReported) {
  GameRig game;
  game.Http.Hold = true;
  game.ExpectError("Unknown loading step");
  game.Launch();
  // Neither report may stand in for the clock, whose reply is still held back.
  LoadingEvent::OnLoadComplete("SCENE");
  LoadingEvent::OnLoadComplete("time");
  game.Wait(2.5);
  EXPECT_EQ(game.Page(), "");

  game.Http.AnswerAll();
  // The minimum time has long passed, so the page must follow the reply almost at once.
  game.AwaitPage("MAIN", 0.1);
}

TEST(Loading, ADamagedSaveReachesTheMainPageWithTheRestKept) {
  Store::Values saved = EarlierRun([](GameRig& game) {
    game.Boot();
    PlayerManager::UpdateStar(70);
    PlayerManager::Stage.SetToNextStage();
    PlayerManager::Save();
  });
  // Three kinds of damage: JSON cut short, a null list beside a slot count that is too high, and a
  // bare null. Stars and stage are kept under other keys.
  saved["Cats"] = R"({"Rows":[{"Cat")";
  saved["Deck"] = R"({"SelectedCats":null,"AvailableEquipmentSlotCount":9})";
  saved["Shop"] = "null";

  GameRig game({.Saved = saved});
  game.ExpectError("");
  game.Boot();
  game.Wait(1);
  EXPECT_EQ(PlayerManager::Star, 70);
  EXPECT_EQ(PlayerManager::Stage.CurrentStageNumber, 2);
}

TEST(Loading, AStoredLanguageWithoutAPackGivesWayToTheDefault) {
  GameRig game({.Saved = {{"ZELKLanguage", "Unknown"}}});
  game.ExpectError("Language Pack not found");
  game.Boot();
  EXPECT_NE(game.TextOf("Play"), "");
}

TEST(Bridge, RunsItsActionsOnceBehindTheCoverEvenIfTheClockIsSetBack) {
  GameRig game;
  game.Boot();
  int runs = 0;
  // Counts a run only if the cover hides it. Added once for two crossings, so a total of 1 shows
  // that actions are dropped after use.
  BridgePageManager::OnPageSetup.Add([&] { runs += game.IsShown("FadeCover"); });
  for (int crossing = 0; crossing < 2; ++crossing) {
    BridgePageManager::OnPageSetup.Add([] { UIEvent::OpenPage("MAIN"); });
    UIEvent::OpenPage("BRIDGE");
    EXPECT_FALSE(game.CanTap(game.Find("Play")));
    game.Wait(0.5);
    // A crossing timed by the device's clock would now hang for an hour.
    game.Clock.Now -= std::chrono::hours(1);
    game.AwaitPage("MAIN", 1);
  }
  EXPECT_EQ(runs, 1);
}

TEST(Bridge, KeepsItsCoverThroughAStalledFrame) {
  GameRig game;
  game.Boot();
  game.Tap("Play");
  game.Wait(0.35);
  // A single frame of two seconds could skip a whole fade; the cover may go only once the battle
  // page is up.
  game.StepFrame(2);
  game.StepUntil([&] { return !game.IsShown("FadeCover"); });
  EXPECT_EQ(game.Page(), "BATTLE");
}

TEST(QuitPopup, QuitsOnlyOnceItIsFullyShown) {
  GameRig game;
  game.Boot();
  game.PressBack();
  game.TapWhenReady("QUIT/Resume");
  game.AwaitPopup("");

  game.PressBack();
  // Three frames are too few for the popup to finish opening, so the tap has to be ignored.
  game.Step(3);
  game.Tap("QUIT/Quit");
  EXPECT_FALSE(game.Device.HasQuit);
  game.TapWhenReady("QUIT/Quit");
  EXPECT_TRUE(game.Device.HasQuit);
}

}  // namespace
}  // namespace glimmora
