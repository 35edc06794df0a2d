/*
 * Drives whole battles through the rig to check the life of a skill: powder and points fill a
 * button's gauge, a tap on a full one queues the skill, and the queue runs it while the board is
 * closed. Later tests end a battle with skills still running or waiting, then start another on the
 * same rig to see that nothing carried over. The battle's state sits in statics and single
 * instances such as BlackBoard and BattleManager, so a test enters a battle before it touches
 * them.
 */
#include <gmock/gmock.h>

#include "battle/BattleManager.h"
#include "effects/skills/MineBombSkill.h"
#include "effects/skills/PoisonCloudObject.h"
#include "effects/skills/SkillPointPowder.h"
#include "effects/skills/SkillPowderSpawnManager.h"
#include "effects/skills/SkillQueueController.h"
#include "game/common/BlackBoard.h"
#include "support/SkillRig.h"

namespace glimmora {
namespace {

using enum ESkill;
using testing::ElementsAre;

// Judges by what the player sees, not by IsUnusable: no grey, no dark overlay and no running
// chain. The visuals lag behind the state, so wait for the animation before asking.
bool LooksUsable(const SkillButton& button) {
  return button.Grayscalers[0]->Factor == 0 && button.Darken->Color.a == 0 && !button.Chain->IsRunning();
}

TEST(SkillButton, FillsOnceAndTakesATapOnlyWhenFullInThePlayersTurn) {
  SkillRig game;
  game.Enter({});
  SkillButton& button = game.ButtonOf(Freeze);
  // Just short of full, so the tap below has to be refused.
  button.AddSkillPoint(0.95f);
  game.Tap(button.Object());
  EXPECT_FALSE(BlackBoard::IsSkillOnUse);

  // 0.95 + 0.2 passes 1 and fills the gauge; the 0.3 then meets a full one. The sound plays once,
  // and the points stay at 1 rather than 1.45.
  button.AddSkillPoint(0.2f);
  button.AddSkillPoint(0.3f);
  EXPECT_EQ(game.Audio.Count("skills/gauge_full"), 1);
  EXPECT_TRUE(button.Spinner->IsActiveInScene());

  game.FillBoard('F');
  // The link uses up the player's move, so the gauge is full but the tap comes out of turn.
  game.Link({{0, 0}, {1, 0}});
  game.Tap(button.Object());
  EXPECT_EQ(button.SkillPoint, 1);
  // A tap that is refused neither clicks nor sinks the button.
  EXPECT_EQ(game.Audio.Count("ui/click"), 0);
  EXPECT_FALSE(button.Button->Interactable);

  game.AwaitInput();
  EXPECT_TRUE(button.Button->Interactable);
  game.Tap(button.Object());
  EXPECT_TRUE(BlackBoard::IsSkillOnUse);
  EXPECT_EQ(button.SkillPoint, 0);
  EXPECT_EQ(game.Audio.Count("ui/click"), 1);
  // The points drop to 0 with the tap, but the two fill images take time to run down.
  game.Wait(2.1);
  EXPECT_EQ(button.Fill->FillAmount, 0);
  EXPECT_EQ(button.Follow->FillAmount, 0);
}

TEST(SkillButton, ABrokenOneKeepsItsGaugeButRefusesPointsAndTaps) {
  SkillRig game;
  game.Enter({});
  SkillButton &full = game.ButtonOf(Freeze), &empty = game.ButtonOf(Meteor);
  full.AddSkillPoint(1);
  full.SetUnusable(1);
  empty.SetUnusable(2);
  // The counter shows 3 below, so a second break does not add to the first, which would give 5.
  empty.SetUnusable(3);
  empty.AddSkillPoint(0.5f);
  game.Wait(0.5);
  game.Tap(full.Object());
  EXPECT_FALSE(BlackBoard::IsSkillOnUse);
  EXPECT_FALSE(full.Spinner->IsActiveInScene());
  EXPECT_EQ(empty.SkillPoint, 0);
  EXPECT_EQ(empty.ChainCounter->Text, "3");

  // One turn uses up the break of 1 but not that of 3. The full button takes a tap without new
  // points, which shows that its gauge outlived the break.
  game.SkipTurn();
  game.Wait(0.5);
  EXPECT_TRUE(empty.IsUnusable());
  EXPECT_TRUE(full.Spinner->IsActiveInScene());
  game.Tap(full.Object());
  EXPECT_TRUE(BlackBoard::IsSkillOnUse);
}

TEST(SkillButton, TurningGreyAndRecoveringStopEachOther) {
  SkillRig game;
  game.Enter({});
  SkillButton& button = game.ButtonOf(Meteor);
  // A break of one turn is over as soon as the enemies have moved, long before its animation is.
  BattleManager::OnFinishMoveAllEnemies.Add(&button, [&] { button.SetUnusable(1); });
  game.SkipTurn();
  game.Wait(1);
  EXPECT_TRUE(LooksUsable(button));

  // The handler is still attached, so this turn breaks the button and lets it recover once more.
  // The break of two turns comes 0.1 seconds later and has to stop that recovery.
  game.SkipTurn();
  game.Wait(0.1);
  button.SetUnusable(2);
  game.Wait(1);
  EXPECT_EQ(button.Grayscalers[0]->Factor, 1);
  EXPECT_TRUE(button.Chain->IsRunning());
}

TEST(SkillButton, IsBrokenByTheBossThatHasThatMove) {
  SkillRig game;
  game.Enter({});
  game.ClearField();
  game.Place({2, 6}, SkillRig::ToughHP, EEnemy::Boss, EType::Dark);
  game.SkipTurn();
  EXPECT_EQ(
      std::ranges::count_if(BattleManager::Instance->SkillButtons, [](auto button) { return button->IsUnusable(); }),
      1);
  EXPECT_EQ(game.Audio.Count("boss/break_button"), 1);
}

TEST(SkillQueue, RunsOneSkillAtATimeInTapOrderWhileTheBoardIsClosed) {
  SkillRig game;
  game.Enter({});
  game.ClearField();
  game.Place({0, 1});
  game.Audio.Played.clear();
  for (ESkill skill : {Knockback, Freeze, Cloud}) game.Request(skill);
  EXPECT_FALSE(BlackBoard::AllowPuzzleLinkInput());
  // The name on show belongs to the first request, though two more have been made since.
  EXPECT_EQ(game.TextOf("SkillName"), "Gale");

  game.Wait(2.5);
  // Requests make sounds of their own; without them, what is left is the order in which the skills
  // ran.
  std::erase_if(game.Audio.Played,
                [](const std::string& clip) { return clip == "ui/click" || clip == "skills/gauge_full"; });
  EXPECT_THAT(game.Audio.Played, ElementsAre("skills/wind", "skills/freeze", "skills/cloud"));
  EXPECT_TRUE(BlackBoard::AllowPuzzleLinkInput());
}

TEST(SkillQueue, AFieldEmptiedWithRowsLeftBringsAnUncountedTurnOnceTheQueueIsDone) {
  SkillRig game;
  game.Enter({.Cats = {ECat::LightNormalCat}});
  game.ClearField();
  // One health, in the row where the cloud lies, so the first skill empties the field while two
  // requests still wait.
  game.Place({3, 4}, 1);
  for (ESkill skill : {Cloud, Charge, Freeze}) game.Request(skill);
  game.StepUntil([] { return EnemyBase::ListEnemiesOnField.empty(); });
  EXPECT_FALSE(BlackBoard::IsPlayerTurn);

  // The enemies' turn may begin only after the queue has run dry, which the next two checks read
  // at its first step.
  game.StepUntil([] { return BlackBoard::IsEnemyTurn; });
  EXPECT_FALSE(BlackBoard::IsSkillOnUse);
  EXPECT_FALSE(SkillQueueController::Instance->HasRestSkillQueue());
  game.AwaitInput();
  EXPECT_EQ(BattleManager::Instance->TurnIndex, 1);
  EXPECT_FALSE(EnemyBase::ListEnemiesOnField.empty());
}

TEST(SkillQueue, AFieldEmptiedWithNoRowLeftWinsAtOnceAndDropsTheRequests) {
  SkillRig game;
  game.Enter({.Cats = {ECat::LightNormalCat}});
  game.ClearField();
  // With no waves left to come, an emptied field is a win instead of an extra turn.
  BattleManager::Instance->Waves = {};
  game.Place({3, 4}, 1);
  for (ESkill skill : {Cloud, Charge, Meteor}) game.Request(skill);
  game.StepUntil([] { return EnemyBase::ListEnemiesOnField.empty(); });
  EXPECT_EQ(game.Audio.Count("battle/clear"), 1);
  // Waits until the battle page is gone, to give a request that was wrongly kept the time to run.
  game.StepUntil([] { return !BlackBoard::IsBattlePage; });
  EXPECT_EQ(game.Audio.Count("skills/meteor"), 0);
}

// Starts another battle on the same rig and looks for leftovers of the last one: queued skills,
// mines, a cloud, points and breaks. Call it once the earlier battle's page has been left.
void ExpectAFreshBattle(SkillRig& game) {
  game.StartBattle();
  EXPECT_TRUE(BlackBoard::AllowPuzzleLinkInput());
  EXPECT_FALSE(SkillQueueController::Instance->HasRestSkillQueue());
  EXPECT_TRUE(MineBombObject::Occupied.empty());
  EXPECT_FALSE(game.IsShown("mine"));
  EXPECT_FALSE(PoisonCloudObject::Unique->IsRunning());
  for (Ref<SkillButton> button : BattleManager::Instance->SkillButtons) {
    EXPECT_EQ(button->SkillPoint, 0);
    EXPECT_TRUE(LooksUsable(*button));
  }

  // A new cloud lasts its own two turns, and none of the old one's.
  game.ClearField();
  game.Place({0, 7});
  game.Cast(Cloud);
  game.SkipTurn();
  EXPECT_TRUE(PoisonCloudObject::Unique->Coll->IsRunning());
  game.SkipTurn();
  EXPECT_FALSE(PoisonCloudObject::Unique->Coll->IsRunning());
}

TEST(NextBattle, IsFreshAfterGoingHomeInMidCast) {
  SkillRig game;
  game.Enter({.Cats = {ECat::DarkNormalCat}});
  // Leaves as much behind as it can: a cloud, mines, two waiting skills and a broken button.
  game.Cast(Cloud);
  game.Cast(Minebomb);
  game.Request(Meteor);
  game.Request(Freeze);
  game.ButtonOf(Cloud).SetUnusable(5);
  game.Wait(0.4);
  game.GoHome();
  game.AwaitPage("MAIN");
  ExpectAFreshBattle(game);
  // Checked after the new battle has played two turns, so a request that came through late would
  // be heard too.
  EXPECT_EQ(game.Audio.Count("skills/freeze"), 0);
  EXPECT_EQ(game.Audio.Count("skills/meteor"), 0);
}

TEST(NextBattle, IsFreshAfterAWinJustBeforeTheCloudIsCast) {
  SkillRig game;
  game.Enter({});
  game.ClearField();
  BattleManager::Instance->Waves = {};
  game.Place({0, 0}, 1)->ValueDamage(EType::None, 1);
  game.Wait(0.7);
  game.Request(Cloud);
  game.StepUntil([] { return !BlackBoard::IsPlaying; });
  // The two asserts pin the moment this test is about: the cloud comes after play has stopped but
  // before the page closes. If the timings change, they fail here instead of letting the test pass
  // without its case.
  ASSERT_EQ(game.Audio.Count("skills/cloud"), 0);
  game.StepUntil([] { return !BlackBoard::IsBattlePage; });
  ASSERT_EQ(game.Audio.Count("skills/cloud"), 1);
  ExpectAFreshBattle(game);
}

// Counts by IsRunning, so a grain that exists but is idle is left out.
int GrainsInFlight(SkillRig& game) {
  return std::ranges::count_if(game.World.Root()->GetAllInChildren<SkillPointPowder>(),
                               [](auto grain) { return grain->IsRunning(); });
}

TEST(Powder, AddsThePointsWholeAfterItsDelayAndSparesAFullGaugeItsGrains) {
  struct Case {
    float Gauge, Points;
    int Grains;
  };
  SkillRig game;
  game.Enter({});
  SkillButton& button = game.ButtonOf(Meteor);
  // One grain for each whole hundredth: 0.25 gives 25, and 0.009 gives none though its points
  // still count. A gauge already at 1 gets no grains either.
  for (const auto [gauge, points, grains] : {Case{0, 0.25f, 25}, {0, 0.07f, 7}, {0, 0.009f, 0}, {1, 0.25f, 0}}) {
    SCOPED_TRACE(points);
    button.SkillPoint = gauge;
    SkillPowderSpawnManager::Instance->CreateSkillPowderSpawner(EType::Fire, *BattleManager::Instance->EnemyField,
                                                                button.Index, points, button.Object());
    game.Wait(0.65);
    EXPECT_EQ(GrainsInFlight(game), grains);
    // At 0.65 seconds no points have arrived; at 0.75 they are there in one piece, not grain by
    // grain.
    EXPECT_EQ(button.SkillPoint, gauge);
    game.Wait(0.1);
    EXPECT_EQ(button.SkillPoint, std::min(gauge + points, 1.0f));
    // Lets the grains finish, so the next case counts only its own.
    game.Wait(1);
    EXPECT_EQ(GrainsInFlight(game), 0);
  }
}

TEST(Powder, EveryShotEarnsItsCatPointsOnceWhetherItHitsOrMisses) {
  SkillRig game;
  game.Enter({});
  game.ClearField();
  // One enemy in column 0 against a link across columns 0 to 2.
  game.Place({0, 7});
  game.FillBoard('I');
  game.Link({{0, 0}, {1, 0}, {2, 0}});
  game.AwaitInput();
  game.Wait(1);
  // Compared with tolerance, as the points may be added in three rounded steps.
  EXPECT_FLOAT_EQ(game.ButtonOf(Freeze).SkillPoint, 3 * BattleManager::FindPlayerData(EType::Ice)->SP);
  EXPECT_EQ(game.ButtonOf(Meteor).SkillPoint, 0);
}

}  // namespace
}  // namespace glimmora
