#include <gmock/gmock.h>

#include "battle/field/EnemyBase.h"
#include "engine/services/Input.h"
#include "framework/core/Format.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/main/StagePathDisplayController.h"
#include "support/Jobs.h"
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

// The currencies and the copies of every cat and item.
std::string Owned() {
  std::string owned;
  for (const auto& [name, count] : OwnedByName()) owned += Format(" {0}:{1}", name, count);
  return owned;
}

// The currencies and the keys as the counters and the key bar would show them, and all that is owned.
std::string Holdings() {
  const int needed = DataManager::Balance().GetKeyNeedsToOpenRoyalChest(PlayerManager::RoyalOpenCount);
  const int shown = std::min(PlayerManager::RoyalKey, needed);
  return Format("{0} {1} {2}/{3}", PlayerManager::Star, PlayerManager::Ruby, shown, needed) + Owned();
}

// What the lobby shows, and what Play starts: the stage's toast, and, once it is won, the clear page's keys and what
// it offers.
std::string NextRun(const Store::Values& saved) {
  GameRig game({.Saved = saved});
  game.Boot({.DebugPanel = true});
  std::string holdings = Format("{0} {1}", game.TextOf("StarCounter"), game.TextOf("RubyCounter"));
  const std::string marked = MarkedStage(game);
  game.TapWhenReady("FoldBattle");
  game.TapWhenReady("Play");
  game.StepUntil([&] { return game.IsShown("StageToast"); }, "the stage's toast");
  const std::string toast = game.TextOf("StageToast");
  game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the player's turn");
  game.Tap("Win");
  game.AwaitPage("CLEAR");
  holdings += " " + game.TextOf("KeyBar/Keys") + Owned();
  const char* offer = game.IsShown("ClearPage/OpenChest") ? "chest"
                      : game.IsShown("Card0/Key")         ? "keyed cards"
                                                          : "cards";
  return Format("marks {0}, {1}, then {2}\n{3}", marked, toast, offer, holdings);
}

// Every way through the result pages, to a run that ends at once: its page and stage, and all that it has taken, are
// what the next run shows.
TEST(Restarts, EachResultButtonOpensItsPageAndLeavesTheNextRunOnTheStageThatItPlays) {
  struct Way {
    std::string Page;
    int Stage, Highest;
    // The run ends in the frame that takes the last, or, without any, in the frame that opens the page.
    std::vector<std::string> Taps;
    std::string Opens;
    int Plays, Keys;
    // What the next stage's clear page deals: cards that bring a key, cards that bring none, or the boss chest.
    std::string Offers;
    // The stage and the one before it have been played, so that the counts of both are stored.
    bool Replayed = false;
  };
  std::vector<Way> cases = {
      {"CLEAR", 4, 4, {"Card0/Faces", "ClearPage/Next"}, "BATTLE", 5, 1, "chest"},
      {"CLEAR", 4, 5, {"Card0/Faces", "Card1/Ad"}, "CLEAR", 4, 0, "cards"},
      {"CLEAR", 4, 5, {"Card0/Faces", "ClearPage/Home"}, "MAIN", 4, 0, "cards"},
      {"CLEAR", 4, 5, {"Card0/Faces", "ClearPage/Retry"}, "BATTLE", 4, 0, "cards"},
      {"CLEAR", 4, 5, {"Card0/Faces", "ClearPage/Boss"}, "BATTLE", 5, 0, "chest"},
      {"CLEAR", 5, 5, {}, "CLEAR", 6, 3, "keyed cards"},
      {"CLEAR", 5, 5, {"ClearPage/OpenChest"}, "CLEAR", 6, 3, "keyed cards"},
      {"CLEAR", 6, 6, {"Card0/Faces", "ClearPage/Next"}, "BATTLE", 7, 1, "keyed cards"},
      {"FAILED", 4, 4, {"StarCard/Ad"}, "FAILED", 4, 0, "keyed cards"},
      {"FAILED", 4, 4, {"FailedPage/Home"}, "MAIN", 4, 0, "keyed cards"},
      {"FAILED", 4, 4, {"FailedPage/Retry"}, "BATTLE", 4, 0, "keyed cards"},
      {"FAILED", 5, 5, {"BuffCard/Ad"}, "FAILED", 5, 0, "chest"},
      {"FAILED", 5, 5, {"FailedPage/Home"}, "MAIN", 5, 0, "chest"},
      {"FAILED", 5, 5, {"FailedPage/Retry"}, "BATTLE", 5, 0, "chest"},
      {"FAILED", 5, 5, {"FailedPage/Previous"}, "BATTLE", 4, 0, "cards"},
      {"FAILED", 5, 5, {"FailedPage/Previous"}, "BATTLE", 4, 0, "cards", true},
      {"FAILED", 6, 6, {"StarCard/Ad"}, "FAILED", 6, 0, "keyed cards"},
  };
  // A normal and an elite stage take each way alike. A run that ends before the pick leaves it for the next, which
  // opens it again (OwedRewardsTest).
  const struct {
    std::vector<std::string> Taps;
    std::string Opens;
    int Keys;
  } firstWays[] = {
      {{"Card0/Faces"}, "CLEAR", 1},
      {{"Card0/Faces", "Card2/Ad"}, "CLEAR", 2},
      {{"Card0/Faces", "ClearPage/Home"}, "MAIN", 1},
      {{"Card0/Faces", "ClearPage/Next"}, "BATTLE", 1},
  };
  for (int stage : {1, 3}) {
    for (const auto& [taps, opens, keys] : firstWays) {
      cases.push_back({"CLEAR", stage, stage, taps, opens, stage + 1, keys, "keyed cards"});
    }
  }
  std::vector<Job> jobs;
  for (const auto& c : cases) {
    const auto play = [&c](GameRig& game) {
      game.Boot({.DebugPanel = true});
      std::string opened;
      UIEvent::OpenPage.Add([&](const std::string& page) { opened = page; });
      game.TapWhenReady("FoldBattle");
      StartBattle(game);
      game.Tap(c.Page == "CLEAR" ? "Win" : "Lose");
      game.StepUntil([&] { return game.Page() == c.Page; }, "the result page");
      // Until the failed page's cards have turned in, their ad buttons take no tap.
      if (c.Page == "FAILED") game.Wait(1);
      for (const std::string& tap : c.Taps) {
        game.TapWhenReady(tap);
        if (tap.ends_with("/Ad") && game.IsShown(tap)) throw RigFailure(tap + " paid nothing");
      }
      Store::Get().SetString("seen", Format("{0} {1} {2}\n{3}", opened, PlayerManager::Stage.CurrentStageNumber,
                                            PlayerManager::RoyalKey, Holdings()));
    };
    const auto restart = [&c, play] {
      StagePlayData stage;
      stage.CurrentStageNumber = c.Stage;
      stage.HighestStageNumber = c.Highest;
      if (c.Replayed) stage.DicStageEnemyCount = {{c.Stage - 1, 10}, {c.Stage, 10}};
      const Store::Values saved = KilledRun(play, {.Saved = {{"Stage", stage.ToText()}}});
      return std::get<std::string>(saved.at("seen")) + "\n" + NextRun(saved);
    };
    jobs.push_back({Format("{0} {1}", c.Page, c.Stage), restart});
  }

  const auto replies = RunJobs(jobs);
  for (size_t row = 0; row < cases.size(); ++row) {
    const auto& c = cases[row];
    SCOPED_TRACE(testing::Message() << c.Page << " of stage " << c.Stage << " of " << c.Highest << ", "
                                    << (c.Taps.empty() ? "opened" : c.Taps.back()) << (c.Replayed ? ", replayed" : ""));
    ASSERT_TRUE(replies[row].has_value());
    std::istringstream reply(*replies[row]);
    std::string seen, held, shown, kept;
    std::getline(reply, seen);
    std::getline(reply, held);
    std::getline(reply, shown);
    std::getline(reply, kept);
    EXPECT_EQ(seen, Format("{0} {1} {2}", c.Opens, c.Plays, c.Keys)) << "the page that opens, the stage, the keys";
    EXPECT_EQ(shown, Format("marks {0}, STAGE {0}, then {1}", c.Plays, c.Offers));
    EXPECT_EQ(kept, held) << "the currencies, the keys, the cats and items";
  }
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
