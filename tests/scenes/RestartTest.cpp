#include <gmock/gmock.h>

#include "battle/field/EnemyBase.h"
#include "engine/services/Input.h"
#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"
#include "lobby/main/StagePathDisplayController.h"
#include "support/RewardDrivers.h"

namespace glimmora {
namespace {

// Each test changes the progress, ends the run at once, and looks at what the next run shows. Where the next run
// would draw anew what was lost, it draws from another seed.

void StartBattle(GameRig& game) {
  game.TapWhenReady("Play");
  game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the player's turn");
}

// With the debug panel's lobby window open.
void JumpToStage(GameRig& game, const std::string& stage) {
  game.TapWhenReady("StageField");
  Input::Type(stage);
  game.Step();
  game.Tap("Jump to stage");
}

const StagePathDisplayController& StagePath(GameRig& game) { return game.The<StagePathDisplayController>(); }

std::string ChipsShown(GameRig& game) {
  std::string names;
  for (const auto& chip : StagePath(game).Viewer->Chips) names += chip->Sprite.Name() + ' ';
  return names;
}

// The number on the chip that the path enlarges, which is the stage that Play starts.
std::string MarkedStage(GameRig& game) {
  const auto& chips = StagePath(game).Viewer->Chips;
  for (size_t index = 0; index < chips.size(); ++index) {
    if (chips[index]->Object().LocalScale.x > 1) return game.TextOf("Chip" + std::to_string(index));
  }
  return "none";
}

TEST(Restarts, TheBossStageThatTheClearPageLeadsToIsTheOneThatTheNextRunPlays) {
  const Store::Values saved = EarlierRun([](GameRig& game) {
    game.Boot({.DebugPanel = true});
    game.TapWhenReady("FoldLobby");
    JumpToStage(game, "10");
    game.Tap("FoldLobby");
    game.Tap("FoldBattle");
    StartBattle(game);
    game.Tap("Lose");
    game.AwaitPage("FAILED");
    game.TapWhenReady("FailedPage/Previous");
    game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the fourth stage again");
    game.Tap("Win");
    game.Tap("FoldBattle");
    FinishClearPage(game);
    game.Tap("ClearPage/Boss");
    game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the boss battle");
    game.PressBack();
    game.TapWhenReady("PauseWindow/Home");
    game.AwaitPage("MAIN");
  });

  GameRig game({.Saved = saved});
  game.Boot();
  EXPECT_EQ(MarkedStage(game), "10");
  StartBattle(game);
  EXPECT_EQ(PlayerManager::Stage.CurrentStageNumber, 10);
}

TEST(Restarts, TheStagePathShowsTheElementsThatItShowedBefore) {
  const Store::Values saved = EarlierRun(
      [](GameRig& game) {
        game.Boot();
        // The day's stock is drawn by then, so its save stores nothing for the path.
        game.StepUntil([] { return PlayerManager::Shop.DailyShopSaveData.has_value(); }, "the daily stock");
        ShowResult(game, "CLEAR", 5);
        FinishClearPage(game);
        Store::Get().SetString("chips", ChipsShown(game));
      },
      {.Seed = 1});

  GameRig game({.Seed = 2, .Saved = saved});
  game.Boot();
  EXPECT_EQ(MarkedStage(game), "6");
  EXPECT_EQ(ChipsShown(game), std::get<std::string>(saved.at("chips")));
}

TEST(Restarts, TheElementOfAStageThatWasDrawnForItsBattleIsKept) {
  const Store::Values saved = EarlierRun(
      [](GameRig& game) {
        game.Boot({.DebugPanel = true});
        // The path still shows the cycle before the jump, so the battle draws the new one.
        game.TapWhenReady("FoldLobby");
        JumpToStage(game, "12");
        StartBattle(game);
        Store::Get().SetInt("element", static_cast<int>(EnemyBase::ListEnemiesOnField.front()->EnemyType));
      },
      {.Seed = 1});

  GameRig game({.Seed = 3, .Saved = saved});
  game.Boot();
  ASSERT_EQ(MarkedStage(game), "12");
  const auto element = std::get<int64_t>(saved.at("element"));
  EXPECT_EQ(StagePath(game).Viewer->Chips[1]->Sprite.Name(), StagePath(game).Normal.at(element).Name());
}

TEST(Restarts, AResetOfTheProgressIsKeptByARunThatEndsAtOnce) {
  const Store::Values saved = EarlierRun([](GameRig& game) {
    game.Boot({.DebugPanel = true});
    game.TapWhenReady("FoldLobby");
    game.Tap("DeckTab");
    for (const char* button : {"Stars +10000", "Cats +100", "Reset progress"}) game.TapWhenReady(button);
  });

  GameRig game({.Saved = saved});
  game.Boot();
  EXPECT_EQ(game.TextOf("StarCounter"), "0");
  EXPECT_EQ(game.TextOf("DeckTab/DeckAlert"), "4");
  EXPECT_EQ(MarkedStage(game), "1");
}

}  // namespace
}  // namespace glimmora
