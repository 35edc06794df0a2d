/*
 * Plays battles through the rig, with taps, links and stepped time, and checks how they end, how
 * turns are counted, what is drawn over what and what must not carry over into the next battle.
 * The fixture listens to the page and finish events from its construction, so a test sees how
 * often a battle ended and not just how. Most state is reached through the game's own statics,
 * such as `BlackBoard` and `BattleManager::Instance`, and has to be set before the battle that
 * reads it starts.
 */
#include <gmock/gmock.h>

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/board/PuzzleLinkHandler.h"
#include "battle/field/EnemyAnimator.h"
#include "battle/field/EnemyBoss.h"
#include "battle/field/EnemyViewer.h"
#include "battle/field/Projectile.h"
#include "battle/ui/BattleHud.h"
#include "battle/ui/EquipmentDisplay.h"
#include "battle/ui/RestEnemyCounter.h"
#include "effects/feedback/Banners.h"
#include "engine/render/Visual.h"
#include "engine/scene/Time.h"
#include "framework/core/Format.h"
#include "framework/localization/ZELKLocalizer.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/debug/TestManager.h"
#include "game/progress/PlayerManager.h"
#include "support/BattleRig.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

// Keeps two records because a battle finishes some time before its result page opens: tests wait
// for `finishes` to act in between, then look at `results`.
class Battle : public testing::Test {
 protected:
  Battle() {
    UIEvent::OpenPage.Add([this](const std::string& page) {
      if (page == "CLEAR" || page == "FAILED") results.push_back(page);
    });
    BattleManager::OnFinishBattle.Add([this] { ++finishes; });
  }

  void KillAll() {
    // Damages the enemies directly, without a link, so the field can empty while the player has
    // not moved yet.
    for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) enemy->RatioDamage(EType::None, 10);
  }

  // One enemy is left of the stage, in the first column.
  EnemyBase& StartLastStand(int row, int64_t hp) {
    game.StartBattle();
    game.EmptyField();
    // The two F pieces at {0, 3} and {0, 2} are the link that the tests play next. An enemy in row
    // 0 with 1000 health survives it and breaks through, one in row 5 with 1 health dies of it.
    game.SetBoard({"FWWWWWW", "FWWWWWW", "WWWWWWW", "WWWWWWW"});
    return game.AddEnemy({0, row}, hp);
  }

  BattleRig game;
  std::vector<std::string> results;
  int finishes = 0;
};

TEST_F(Battle, ANewPlayerWinsTheFirstStageFromThePlayButton) {
  game.TapWhenReady("Play");
  game.AwaitPage("BATTLE");
  EXPECT_EQ(game.TextOf("StageToast"), "STAGE 1");
  EXPECT_EQ(game.TextOf("EnemyCounter"), "25");
  EXPECT_EQ(game.Audio.Music, "music/battle");

  EXPECT_EQ(game.Bot.PlayBattle(game), "CLEAR");
  EXPECT_EQ(finishes, 1);
}

TEST_F(Battle, TheBotWinsAnEliteStageAndABossStage) {
  game.SetCatLevels(4);
  for (int stage : {3, 5}) {
    game.OpenBattle(stage);
    EXPECT_EQ(game.Bot.PlayBattle(game), "CLEAR") << stage;
  }
  // One for both battles together, so the jingle may not sound in each of them.
  EXPECT_EQ(game.Audio.Count("jingles/boss_transition"), 1);
}

TEST_F(Battle, TheBotBeatsEveryBoss) {
  game.SetCatLevels(10);
  for (EType type : AllOf<EType>()) {
    game.StartBossBattle(type);
    EXPECT_EQ(game.Bot.PlayBattle(game), "CLEAR") << ToString(type);
  }
}

// The place of the first of the object's visuals in the drawing, back to front.
std::optional<VisibleItem> Drawn(const SceneObject& object, size_t* place = nullptr) {
  const std::vector<VisibleItem> items = CollectVisuals(true);
  const auto item = std::ranges::find(items, &object, [](const VisibleItem& item) { return &item.Source->Object(); });
  if (item == items.end()) return std::nullopt;
  if (place) *place = item - items.begin();
  return *item;
}

size_t PlaceInDrawing(const SceneObject& object) {
  size_t place = 0;
  // Throws rather than returning a place, since a made-up 0 would let a comparison such as
  // `EXPECT_GT` pass for an object that is not drawn at all.
  if (!Drawn(object, &place)) throw RigFailure(object.Name + " is not drawn");
  return place;
}

bool IsWithin(const SceneObject& object, const SceneObject& root) {
  if (&object == &root) return true;
  return object.Parent() && IsWithin(*object.Parent(), root);
}

// The first and the last place in the drawing of the visuals of the object and all below it.
std::pair<size_t, size_t> PlacesInDrawing(const SceneObject& root) {
  const std::vector<VisibleItem> items = CollectVisuals(true);
  std::optional<size_t> first;
  size_t last = 0;
  for (size_t place = 0; place < items.size(); ++place) {
    if (!IsWithin(items[place].Source->Object(), root)) continue;
    // Keeps the earliest place while `last` is overwritten each time: visuals at 4, 5 and 9 give
    // {4, 9}. Visuals of other objects may lie between the two.
    first = first.value_or(place);
    last = place;
  }
  if (!first) throw RigFailure(root.Name + " is not drawn");
  return {*first, last};
}

TEST_F(Battle, ABossThatHasJustArrivedIsSeenWholeBetweenTheTopBarsPanelAndWhatTheBarShows) {
  for (EEquipment item : {EEquipment::Dice, EEquipment::Gun, EEquipment::Ribbon, EEquipment::Poison}) {
    game.Equip(item);
  }
  for (EType type : AllOf<EType>()) {
    SCOPED_TRACE(ToString(type));
    // Set anew for each boss, because one battle uses the buff up and `PlacesInDrawing` throws for
    // an icon that is not drawn.
    BlackBoard::IsBuffed = true;
    game.StartBossBattle(type);
    EnemyBoss& boss = game.The<EnemyBoss>();
    SpriteRenderer& body = *boss.EnemyViewer->Body;
    ASSERT_EQ(boss.Point().y, 7);
    // Its picture's corners, breathing in.
    game.StepUntil([&] { return boss.EnemyAnimator->Anchor->LocalScale.y > 1.035f; });
    const VisibleItem drawn = *Drawn(body.Object());
    const Vec2 half = body.Sprite.Size() / 200.0f;
    const Rect screen{{0, 0}, game.Device.Size};
    // Two opposite corners are enough as long as the picture is not rotated: a rectangle that
    // holds both holds the other two.
    for (Vec2 corner : {-half, half}) {
      const Vec2 point = drawn.State.ToScreen * glm::vec4(corner, 0, 1);
      EXPECT_TRUE(drawn.State.Clip.Contains(point) && screen.Contains(point)) << corner.y;
    }

    // With all that is drawn with it.
    boss.SetFrozen(1);
    for (Node pip : boss.Shield) pip->SetActive(true);
    game.Step();
    // The result is not needed; the call throws if the ice is not drawn, which would make the
    // range too small without a word.
    PlaceInDrawing(boss.Ice->Object());
    const auto [bossFirst, bossLast] = PlacesInDrawing(boss.Object());
    EXPECT_GT(bossFirst, PlaceInDrawing(*game.Find("TopBar")));
    const BattleHud& hud = *BattleManager::Instance->Hud;
    std::vector<Node> shown{hud.EnemyCounter->Object(), hud.BuffIcon, hud.PauseButton->Object()};
    for (auto display : hud.EquipmentDisplays) shown.push_back(display->Object());
    // Compares the boss's frontmost visual with the rearmost of each object, so not even a part of
    // the boss may cover them.
    for (Node object : shown) EXPECT_LT(bossLast, PlacesInDrawing(*object).first) << object->Name;

    game.Tap("Equipment0");
    EXPECT_GT(PlaceInDrawing(*game.Find("QuickInfo")), PlacesInDrawing(boss.Object()).second);
    game.Tap("QuickInfo/Close");
    // Out of the top row it is drawn with the field again, at its full size.
    boss.MoveController->SetPoint(boss.Point() - GridPoint(0, 2));
    game.Step();
    EXPECT_LT(PlacesInDrawing(boss.Object()).second, PlaceInDrawing(*game.Find("TopBar")));
    EXPECT_EQ(boss.EnemyAnimator->Object().LocalScale, Vec3(1));
    game.GoHome();
  }
}

TEST_F(Battle, IsLostOnceHoweverManyEnemiesBreakThrough) {
  StartLastStand(0, 1000);
  // A second enemy in row 0, so that two break through in the same march.
  game.AddEnemy({3, 0}, 1000);
  game.Link({{0, 3}, {0, 2}});
  game.StepUntil([&] { return finishes > 0; });
  game.PressBack();
  EXPECT_FALSE(BlackBoard::IsPaused);
  // Leaves time for a second result to arrive, which a check right after the first would miss.
  game.Wait(5);

  EXPECT_THAT(results, ElementsAre("FAILED"));
  EXPECT_EQ(finishes, 1);
}

TEST_F(Battle, ALossStandsWhenTheFieldEmptiesAfterIt) {
  StartLastStand(0, 1000);
  game.Link({{0, 3}, {0, 2}});
  game.StepUntil([&] { return finishes > 0; });
  game.Wait(0.5);
  // Raised by hand so that the field empties after the loss is decided but before the test stops
  // watching. It must add neither a "CLEAR" nor a second finish.
  EnemyBase::OnClearEnemiesOnField();
  game.Wait(5);

  EXPECT_THAT(results, ElementsAre("FAILED"));
  EXPECT_EQ(finishes, 1);
}

TEST_F(Battle, AWinCannotBePausedAway) {
  StartLastStand(5, 1);
  game.Link({{0, 3}, {0, 2}});
  game.StepUntil([&] { return finishes > 0; });
  // The loop has no step of its own: it counts on `PressBack` to let time pass until the result
  // page opens.
  while (results.empty()) {
    game.PressBack();
    ASSERT_FALSE(BlackBoard::IsPaused);
  }
  EXPECT_THAT(results, ElementsAre("CLEAR"));
}

TEST_F(Battle, APauseInTheFrameOfTheWinDoesNotStopTime) {
  StartLastStand(5, 1);
  // Calls the back button from within the event that a death raises, a moment inside the frame
  // that a key press between two frames would not reach.
  EnemyBase::OnFieldEnemiesCountDecreaseByAttackOrMerge.Add([] { BattleManager::Instance->OnBackButton(); });
  KillAll();
  game.AwaitPage("CLEAR", 3);
  EXPECT_EQ(Time::Scale, 1);
}

TEST_F(Battle, AFieldEmptiedInThePlayersTurnBringsTheNextRowWithoutCountingATurn) {
  game.StartBattle();
  // Rows are held back for three turns, yet an empty field has to bring one all the same.
  BattleManager::Instance->FreezeSpawnNewEnemies(3);
  KillAll();
  // Input is still open at this point, so `AwaitInput` alone could return before anything has
  // happened.
  game.StepUntil([] { return BlackBoard::IsEnemyTurn; });
  game.AwaitInput();

  EXPECT_FALSE(EnemyBase::ListEnemiesOnField.empty());
  EXPECT_EQ(BattleManager::Instance->TurnIndex, 1);
}

TEST_F(Battle, FrozenRowsWaitWhileTheFieldMarchesOn) {
  game.StartBattle(51);
  BattleManager::Instance->FreezeSpawnNewEnemies(2);
  game.PlayUntil([] { return BattleManager::Instance->TurnIndex == 4 && BlackBoard::IsPlayerTurn; });

  std::set<int> rows;
  for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) rows.insert(enemy->Point().y);
  // By turn 4 the first row has marched three times, from 7 to 4. The rows of turns 2 and 3 were
  // held back, which leaves 6 and 5 empty, and the next one has just arrived at 7.
  EXPECT_THAT(rows, ElementsAre(4, 7));
}

TEST_F(Battle, LeavingInAnyPhaseIsFollowedByACleanBattle) {
  const auto combo = [&] {
    game.AwaitInput();
    // One drag along the top row takes four plain pieces and three special ones, so a flip, a
    // refill and blasts follow. The phases that use it differ only in how long they wait.
    game.SetBoard({"FFFF|-+", "WWWWWWW", "WWWWWWW", "WWWWWWW"});
    game.Link({{0, 3}, {6, 3}});
  };
  // Each entry brings a new battle into one phase. The waits are tuned to the length of the
  // animations: if those change, the test may still pass while it leaves in another phase than the
  // one named.
  const std::pair<const char*, std::function<void()>> phases[] = {
      {"stage toast", [&] { game.Wait(1.45); }},
      {"first fill", [&] { game.Wait(1.7); }},
      {"enemy turn", [&] { game.StepUntil([] { return BlackBoard::IsEnemyTurn; }); }},
      {"half a link",
       [&] {
         // The finger stays down here, so the battle is left in the middle of a drag; it is lifted
         // only after the back button.
         game.AwaitInput(), game.Trace({{0, 0}});
       }},
      {"quick info", [&] { game.AwaitInput(), game.Tap("Equipment0"); }},
      {"flip", [&] { combo(), game.Wait(0.25); }},
      {"refill", [&] { combo(), game.Wait(0.5); }},
      {"blast", [&] { combo(), game.Wait(1.5); }},
      {"last death", [&] { game.AwaitInput(), BattleManager::Instance->Waves = {}, KillAll(), game.Wait(0.7); }},
  };
  game.Equip(EEquipment::Dice);
  for (const auto& [phase, reach] : phases) {
    SCOPED_TRACE(phase);
    game.OpenBattle(11);
    reach();
    game.PressBack();
    game.Release();
    game.GoHome();
    // Anything of the battle still running after the return home would move the turn on or put
    // enemies and shots back during the three seconds.
    const int turn = BattleManager::Instance->TurnIndex;
    game.Wait(3);
    EXPECT_EQ(game.Page(), "MAIN");
    EXPECT_EQ(BattleManager::Instance->TurnIndex, turn);
    EXPECT_TRUE(EnemyBase::ListEnemiesOnField.empty() && Projectile::ListProjectile.empty());

    game.StartBattle(1);
    EXPECT_EQ(game.TextOf("EnemyCounter"), "25");
    // Seven columns of four pieces; a higher number means that pieces of the battle before were
    // left behind.
    EXPECT_EQ(BattleManager::Instance->PuzzleBoard->Children().size(), 28u);
    EXPECT_FALSE(game.IsShown("QuickInfo") || game.IsShown("Damage"));
    EXPECT_EQ(game.The<TextEffectLinkAttack>().State(), Banner::TextEffectState::Hidden);
    game.SetBoard({"FFWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW"});
    game.PlayTurn({{0, 3}, {1, 3}});
    // One plain link makes one combo and one turn, so both counts must have started afresh.
    EXPECT_EQ(PuzzleBoardManager::Instance->ComboCount(), 1);
    EXPECT_EQ(BattleManager::Instance->TurnIndex, 2);
    game.GoHome();
  }
  // Leaving counts as neither a win nor a loss, whatever the phase.
  EXPECT_THAT(results, ElementsAre());
}

TEST_F(Battle, TheDebugPanelForcesOneResultAtAnyMoment) {
  // With no battle opened yet, both calls must have no effect, which is why they add nothing to
  // `expected`.
  TestManager::OnForceWin();
  TestManager::OnForceLose();
  std::vector<std::string> expected;
  for (double moment : {0.0, 1.45, 1.7, 2.4, 3.0, 3.6}) {
    for (bool win : {true, false}) {
      game.OpenBattle(1);
      // `end` is worked out once, when the lambda is made, and so stays put while the time runs.
      game.PlayUntil([end = Time::Now() + moment] { return Time::Now() >= end; });
      // The bot may be stopped halfway through a drag, with its finger still down.
      game.Bot.Lift();
      (win ? TestManager::OnForceWin : TestManager::OnForceLose)();
      (win ? TestManager::OnForceLose : TestManager::OnForceWin)();
      game.Wait(2.5);
      // The opposite result is forced right after the first and must be ignored. Six moments with
      // two orders each make twelve entries, one per battle.
      expected.push_back(win ? "CLEAR" : "FAILED");
    }
  }
  EXPECT_EQ(results, expected);
}

TEST_F(Battle, EachCatFightsWithTheValuesOfItsLevel) {
  // Four different levels, so that values taken from another cat's place or from level 1 show up.
  const int levels[] = {2, 5, 9, 14};
  for (int place = 0; place < 4; ++place) {
    PlayerManager::Cat.GetRow(PlayerManager::Deck.SelectedCats[place])->Status.Level = levels[place];
  }
  game.StartBattle();
  ASSERT_EQ(BattleManager::ListPlayerBattleData.size(), 4u);
  for (int place = 0; place < 4; ++place) {
    const BattleManager::PlayerBattleData& cat = BattleManager::ListPlayerBattleData[place];
    const CatData& data = DataManager::Cat().Get(PlayerManager::Deck.SelectedCats[place]);
    const auto at = [&](ECatStat stat) { return data.GetAbility(stat).GetValue(levels[place]); };
    SCOPED_TRACE(ToString(data.Cat));
    EXPECT_EQ(cat.Cat, data.Cat);
    EXPECT_EQ(cat.Level, levels[place]);
    EXPECT_EQ(cat.StandardDamage, at(ECatStat::Attack));
    EXPECT_EQ(cat.SP, at(ECatStat::SP));
    EXPECT_EQ(cat.CriticalRate, at(ECatStat::CriticalRate));
    EXPECT_EQ(cat.CriticalWeight, at(ECatStat::Critical));
  }
}

TEST_F(Battle, TheBuffServesOneBattle) {
  BlackBoard::IsBuffed = true;
  BlackBoard::BuffValue = 1.3f;
  // The test resets nothing between the rounds: the first battle takes the 1.3, and the second
  // must find 1.0 and show no icon.
  for (float buff : {1.3f, 1.0f}) {
    game.OpenBattle(1);
    EXPECT_EQ(BattleManager::Instance->OneTimeBuff, buff);
    EXPECT_EQ(game.IsShown("TopBar/buff"), buff > 1);
    game.GoHome();
  }
}

TEST_F(Battle, OnlyAFilledEquipmentSlotHasQuickInfoAndBothShowTheItemAtItsLevel) {
  // The second is of a level whose back and value differ from those of level 1.
  const std::pair<EEquipment, int> equipped[] = {{EEquipment::Dice, 3}, {EEquipment::Gun, 12}};
  for (const auto& [item, level] : equipped) game.Equip(item, level);
  game.StartBattle();
  // Slots 0 and 1 are filled, so this is the first empty one.
  game.Tap("Equipment2");
  EXPECT_FALSE(game.IsShown("QuickInfo"));

  const WhatIsThisEquipmentPopup& info = game.The<WhatIsThisEquipmentPopup>();
  for (int slot = 0; slot < 2; ++slot) {
    const auto [item, level] = equipped[slot];
    const EquipmentData& data = DataManager::Equipment().Get(item);
    const std::string back = DataManager::Equipment().GetBackSprite(true, level).Name();
    SCOPED_TRACE(data.EquipmentNameKey);
    EXPECT_EQ(game.Find(Format("Equipment{0}", slot))->Get<EquipmentDisplay>()->Back->Sprite.Name(), back);
    // The popup is not closed between the rounds, so the second item has to replace the first in
    // every field.
    game.Tap(Format("Equipment{0}", slot));
    EXPECT_EQ(game.TextOf("QuickInfo/Name"), ZELKLocalizer::Dic.at(data.EquipmentNameKey));
    EXPECT_EQ(game.TextOf("QuickInfo/Level"), Format("Lv.{0}", level));
    EXPECT_EQ(game.TextOf("QuickInfo/Description"),
              Format(ZELKLocalizer::Dic.at(data.EquipmentDescriptionKey), data.GetValueString(level)));
    EXPECT_EQ(info.Back->Sprite.Name(), back);
    EXPECT_EQ(info.Icon->Sprite.Name(), data.Icon.Name());
  }
  // The open popup does not block linking.
  EXPECT_TRUE(BlackBoard::AllowPuzzleLinkInput());
  game.Tap("QuickInfo/Close");
  EXPECT_FALSE(game.IsShown("QuickInfo"));
}

}  // namespace

}  // namespace glimmora
