/*
 * Battles played out on a rig show how the enemy field behaves: what shots hurt for, how enemies
 * step, merge, freeze and are poisoned, and what a boss does in its turn. The fixture starts a
 * battle, empties the field and records damage through the OnDamaged event. A test then places
 * enemies, links pieces or passes a turn, and compares the recorded hits, the positions, the texts
 * or the sounds. Much of the game's state is reached through statics such as ListPlayerBattleData
 * and ListEnemiesOnField, which are set up by the rig and so belong to its running battle.
 */
#include <gmock/gmock.h>

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/field/EnemyAnimator.h"
#include "battle/field/EnemyBoss.h"
#include "battle/field/EnemyViewer.h"
#include "battle/field/Projectile.h"
#include "battle/field/ProjectileEndDetector.h"
#include "effects/skills/SkillButton.h"
#include "engine/physics/Body.h"
#include "game/common/BlackBoard.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "support/BattleRig.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

// An empty field, and a Fire cat that hits for 10 and never critically.
class Field : public testing::Test {
 protected:
  Field() {
    game.StartBattle();
    game.EmptyField();
    // The same round numbers for each cat make a plain shot hurt for exactly 10, and a rate of 0
    // keeps random critical hits out of the expected values.
    for (auto& cat : BattleManager::ListPlayerBattleData) cat.StandardDamage = 10, cat.CriticalRate = 0;
    EnemyBase::OnDamaged.Add([this](EnemyBase&, int64_t damage, EType, EType, bool) { hits.push_back(damage); });
  }

  // Starts an action of that many shots up one column.
  void Shoot(int column, int shots = 2) {
    // Row 3 is the top row of the board, so the link runs downwards from there: 2 shots join rows
    // 3 and 2, and 4 shots join rows 3 to 0. The all-Fire board makes the link valid in whichever
    // column is asked for.
    game.SetBoard({"FFFFFFF", "FFFFFFF", "FFFFFFF", "FFFFFFF"});
    game.Link({{column, 3}, {column, 4 - shots}});
  }

  // With shots up the last column, which the tests keep clear.
  void PassTurn() {
    Shoot(6);
    game.AwaitInput();
  }

  Projectile& AwaitRushingShot() {
    // Hands out the shot at the front of the list 0.15 seconds after one first appears, while it
    // can still be read or changed in flight. The shot must not have landed by then, as front()
    // needs a list that is not empty.
    game.StepUntil([] { return !Projectile::ListProjectile.empty(); });
    game.Wait(0.15);
    return *Projectile::ListProjectile.front();
  }

  // The cast holds because the rank asked for is Boss. Hit points are set along with the moves, so
  // that a RecoveryRatio of 0.1 is worth exactly 100.
  EnemyBoss& AddBoss(GridPoint point, BossValue moves, EType type = EType::None) {
    auto& boss = static_cast<EnemyBoss&>(game.AddEnemy(point, 1000, EEnemy::Boss, type));
    boss.Stat = std::move(moves);
    boss.RestHP = boss.MaxHP = 1000;
    return boss;
  }

  static int FrozenPieces() {
    const Puzzles& board = PuzzleBoardManager::Instance->ListPuzzleOnBoard;
    // A piece counts as frozen when it cannot be linked.
    return static_cast<int>(std::ranges::count_if(board, [](auto puzzle) { return !puzzle->Linkable; }));
  }

  BattleRig game;
  // One entry for each OnDamaged call, in the order of the calls, which the ElementsAre checks
  // depend on.
  std::vector<int64_t> hits;
};

TEST_F(Field, AShotsDamageTakesInLinkComboBuffAndElement) {
  // The first four columns differ in one thing each: a plain enemy, a Fire one, one with a debuff
  // and a Toxic one. The hit in each column therefore shows a single factor.
  game.AddEnemy({0, 7}, 1000);
  game.AddEnemy({1, 7}, 1000, EEnemy::Soldier, EType::Fire);
  game.AddEnemy({2, 7}, 1000).SetDebuff(1);
  game.AddEnemy({3, 7}, 1000, EEnemy::Soldier, EType::Toxic);
  game.AddEnemy({6, 7}, 1000);
  BattleManager::ListPlayerBattleData[0].StandardDamage = 100;
  BattleManager::Instance->OneTimeBuff = 1.25f;
  game.SetBoard({"FFFFF-F", ".......", ".......", "......."});
  game.PlayTurn({{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}});

  const float link = DataManager::Balance().GetLinkCountWeight(6);
  const auto weight = [](EType enemy, EType attack) { return DataManager::Type().Get(enemy).GetDamageWeight(attack); };
  const float resisted = weight(EType::Fire, EType::Fire), beaten = weight(EType::Toxic, EType::Fire);
  // With a weight of 1 the checks below would pass even if the link were ignored.
  ASSERT_GT(link, 1);
  // Fire beats Toxic, and not the other way round: the enemy's side of the match-up counts.
  ASSERT_NE(beaten, weight(EType::Fire, EType::Toxic));
  // The shot is cut to a whole number before the enemy's factor is applied and rounded. With a
  // link weight of 1.3, 1.25 * 130 = 162.5 becomes 162, and the debuffed enemy takes 243. In one
  // go it would be 243.75, which rounds to 244.
  const float shot = std::floor(1.25f * (link * 100));
  EXPECT_THAT(std::vector(hits.begin(), hits.begin() + 4),
              ElementsAre(shot, RoundTo(shot * resisted), RoundTo(shot * 1.5f), RoundTo(shot * beaten)));
  // The blast has no link weight, and is the second of the combo.
  EXPECT_EQ(hits.back(), FloorTo(1.25f * (DataManager::Balance().GetComboWeight(2) * 100)));
}

TEST_F(Field, CriticalHitsRoundHalvesToEven) {
  Shoot(0);
  Projectile& shot = AwaitRushingShot();
  // A rate above 1 makes each call of Damage() critical, so no luck is involved.
  shot.criticalRate = 2;
  shot.criticalValue = 1.5f;
  // 5 * 1.5 = 7.5 goes up to 8, while 7 * 1.5 = 10.5 goes down to 10. Rounding halves up would
  // give 11 for the second, and cutting them off would give 7 for the first.
  for (const auto& [standard, critical] : {std::pair(5, 8), {7, 10}}) {
    shot.standardDamage = standard;
    EXPECT_EQ(shot.Damage().Damage, critical);
  }
}

TEST_F(Field, HugeDamageDoesNotWrap) {
  constexpr int64_t Most = std::numeric_limits<int64_t>::max();
  game.AddEnemy({0, 7}, Most);
  // A power of two is exact as a float, so the hits can be compared without tolerance. 2 to the
  // 40th is already too large for 32 bits.
  BattleManager::ListPlayerBattleData[0].StandardDamage = 0x1p40f;
  Shoot(0);
  game.AwaitInput();
  // 1e30 lies far above the largest int64_t, about 9.2e18, so the damage has to stop at that
  // limit. The enemy starts with as many hit points and thus outlives the first two hits.
  BattleManager::ListPlayerBattleData[0].StandardDamage = 1e30f;
  Shoot(0);
  game.StepUntil([&] { return hits.size() == 3; });

  EXPECT_THAT(hits, ElementsAre(int64_t{1} << 40, int64_t{1} << 40, Most));
}

TEST_F(Field, AShotHitsOnlyOneOfTheEnemiesThatItTouchesInAFrame) {
  game.AddEnemy({0, 3}, 100);
  // Two enemies share a cell and a third stands right above, but only two shots fly. Each may hurt
  // one enemy, even with frames as long as 0.1 seconds, in which a shot covers much ground.
  game.AddEnemy({0, 3}, 100);
  game.AddEnemy({0, 4}, 100);
  Shoot(0);
  while (!BlackBoard::IsEnemyTurn) game.StepFrame(0.1);

  EXPECT_THAT(hits, ElementsAre(10, 10));
}

TEST_F(Field, APauseChangesNoShot) {
  game.AddEnemy({0, 7}, 100);
  Shoot(0);
  Body& body = *AwaitRushingShot().Object().Get<Body>();
  const float speed = body.Velocity.y;
  game.PressBack();
  // Twenty seconds is far longer than a flight lasts, so any time that leaked through the pause
  // would show in the speed or in the hits that follow.
  game.Wait(20);
  game.PressBack();
  game.Step(2);
  EXPECT_NEAR(body.Velocity.y, speed, 0.5f);

  game.AwaitInput();
  EXPECT_THAT(hits, ElementsAre(10, 10));
}

TEST_F(Field, AShotThatJumpsTheFarEndStillEndsTheTurn) {
  // The enemy stands in column 3, out of the way of the shots in column 0, which therefore have to
  // end at the far side.
  game.AddEnemy({3, 7}, 100);
  int killed = 0;
  ProjectileKillZone::OnKillProjectile.Add([&] { ++killed; });
  Shoot(0);
  // At this speed a single frame can carry the shot past the end without touching it. The turn
  // must still finish, and the kill event must come exactly once for the action.
  AwaitRushingShot().Object().Get<Body>()->Velocity.y = 5000;
  game.AwaitInput();

  EXPECT_EQ(killed, 1);
}

TEST_F(Field, AnEliteAbsorbsTheSoldierBelowItAndNoOther) {
  const Ref<EnemyBase> soldier = game.AddEnemy({0, 5}, 30), otherElite = game.AddEnemy({1, 5}, 30, EEnemy::Elite);
  EnemyBase& elite = game.AddEnemy({0, 6}, 50, EEnemy::Elite);
  game.AddEnemy({1, 6}, 50, EEnemy::Elite);
  const int count = std::stoi(game.TextOf("EnemyCounter"));
  PassTurn();
  game.Step(2);

  // A Ref turns false once its object is gone, which tells the absorbed soldier from the elite
  // that stayed.
  EXPECT_FALSE(soldier);
  EXPECT_TRUE(otherElite);
  EXPECT_EQ(elite.Point(), GridPoint(0, 5));
  // The soldier's 30 is added to the elite's 50, while MaxHP stays at 50. The hit points left may
  // therefore exceed the maximum.
  EXPECT_EQ(elite.EnemyViewer->HP->Text, "80");
  EXPECT_EQ(elite.MaxHP, 50);
  EXPECT_EQ(game.TextOf("EnemyCounter"), std::to_string(count - 1));
}

TEST_F(Field, FreezesAndPoisonsAddUpAndRunOut) {
  EnemyBase& enemy = game.AddEnemy({0, 5}, 100);
  // The turns of both calls add up: 1 + 1 keeps the enemy in row 7 for two turns, and it steps
  // down to row 6 in the third.
  enemy.SetFrozen(1);
  enemy.SetFrozen(1);
  // The second poisoning lengthens the first but does not replace its damage, so each hit is worth
  // 7 and never 50.
  enemy.SetPoisoned(1, 7);
  enemy.SetPoisoned(1, 50);
  // Only the first of these finds a poisoning that has not hurt yet.
  for (int row : {6, 7}) {
    enemy.ForceKnockbackTo({0, row}, 0.2f);
    game.Wait(0.3);
  }
  EXPECT_THAT(hits, ElementsAre(7));

  std::vector<int> rows;
  for (int turn = 0; turn < 3; ++turn) {
    PassTurn();
    rows.push_back(enemy.Point().y);
  }
  EXPECT_THAT(rows, ElementsAre(7, 7, 6));
  // Three turns bring only two more hits, one for each turn of poison that was added.
  EXPECT_THAT(hits, ElementsAre(7, 7, 7));
  EXPECT_EQ(game.Audio.Count("battle/ice_break"), 1);
}

TEST_F(Field, AnEliteBreathesAsSoonAsItThawsAndFlinchesInPlaceWhileFrozen) {
  EnemyBase& elite = game.AddEnemy({0, 5}, 100, EEnemy::Elite);
  const EnemyAnimator& animator = *elite.EnemyAnimator;
  const auto height = [&] { return animator.Anchor->LocalPosition().y; };
  elite.ValueDamage(EType::None, 10);
  game.Wait(0.1);
  elite.SetFrozen(1);
  ASSERT_TRUE(animator.IsHurting());

  // The ice breaks in the middle of the hurt, which ends where it has got to.
  elite.MoveByTurn();
  EXPECT_FALSE(animator.IsHurting());
  EXPECT_TRUE(animator.IsOnIdle());
  EXPECT_GT(animator.Anchor->LocalScale.y, 1);

  elite.SetFrozen(1);
  const float thrown = height();
  // The height has to be off its resting value here. Otherwise the loop below could not tell an
  // enemy that holds still from one that has dropped back.
  ASSERT_GT(thrown, EnemyAnimator::RestHeight);
  elite.ValueDamage(EType::None, 10);
  for (int frame = 0; frame < 20; ++frame, game.Step()) EXPECT_EQ(height(), thrown) << frame;
  EXPECT_FALSE(animator.IsHurting());
  EXPECT_FALSE(animator.IsOnIdle());
}

TEST_F(Field, TheDyingIgnoreEverything) {
  EnemyBase& enemy = game.AddEnemy({0, 5}, 40);
  // A ratio of 1 takes all 40 hit points. The two calls after it arrive in the same frame, while
  // the enemy is dying, and must neither report damage nor play the death sound again.
  enemy.RatioDamage(EType::Dark, 1);
  enemy.ValueDamage(EType::Fire, 5);
  enemy.DamagedByPoison(5);

  EXPECT_THAT(hits, ElementsAre(40));
  EXPECT_EQ(enemy.EnemyViewer->HP->Text, "");
  EXPECT_EQ(game.Audio.Count("battle/enemy_death"), 1);
}

TEST_F(Field, ABossStridesOverSoldiersAndHealsOnlyToItsMaximum) {
  EnemyBoss& boss = AddBoss({0, 6}, {.RecoveryRatio = {0.1f, 0}, .MoveOrder = {{0, -2}, {0, 0}}});
  // The boss covers columns 0 and 1 and strides from row 6 to row 4. Of the four enemies only this
  // one is absorbed, which makes 1000 + 30: the next is an elite, and the third stands beside the
  // boss's path.
  game.AddEnemy({1, 5}, 30);
  game.AddEnemy({0, 5}, 30, EEnemy::Elite);
  game.AddEnemy({2, 5}, 30);
  // In a row that it lands on, but a step ahead of it.
  game.AddEnemy({1, 4}, 30);
  PassTurn();
  game.Step(2);
  EXPECT_EQ(boss.Point(), GridPoint(0, 4));
  EXPECT_EQ(boss.RestHP, 1030);

  PassTurn();
  EXPECT_EQ(boss.RestHP, 1000);
  EXPECT_EQ(game.Audio.Count("boss/heal"), 0);

  // Two turns go through both entries of RecoveryRatio, 0.1 and 0, so the boss gains 100 just once
  // and gets from 700 to 800.
  boss.Stat.MoveOrder = {{0, 0}};
  boss.ValueDamage(EType::None, 300);
  PassTurn();
  PassTurn();
  EXPECT_EQ(boss.RestHP, 800);
  EXPECT_EQ(boss.FireBossRecoverText->Text, "+100");
}

TEST_F(Field, ABossTellsALargeHealAsDamageIsTold) {
  EnemyBoss& boss = AddBoss({0, 6}, {.RecoveryRatio = {0.1f}, .MoveOrder = {{0, 0}}});
  boss.MaxHP = 1'000'000;
  boss.RestHP = 500'000;
  PassTurn();
  EXPECT_EQ(boss.RestHP, 600'000);
  EXPECT_EQ(boss.FireBossRecoverText->Text, "+" + GlimmoraExtensions::ToDamageString(100'000));
}

TEST_F(Field, EachPipOfABossTakesOneShot) {
  EnemyBoss& boss = AddBoss({0, 6}, {.IgnoreAttackCount = {0, 3}});
  PassTurn();
  EXPECT_TRUE(boss.Shield[2]->IsActiveSelf());
  EXPECT_FALSE(boss.Shield[3]->IsActiveSelf());
  // Three of the four shots are used up by the pips and report no damage. The one that gets
  // through still has the weight of the whole link of four.
  Shoot(1, 4);
  game.AwaitInput();

  EXPECT_THAT(hits, ElementsAre(FloorTo(DataManager::Balance().GetLinkCountWeight(4) * 10)));
  EXPECT_EQ(game.Audio.Count("boss/shield_off"), 3);
}

TEST_F(Field, ABossRaisesAsManyPipsAsItsTableAllows) {
  EnemyBoss& boss = AddBoss({0, 6}, {.IgnoreAttackCount = {0, BossValue::MostShields}});
  PassTurn();
  ASSERT_EQ(boss.Shield.size(), size_t{BossValue::MostShields});
  EXPECT_TRUE(std::ranges::all_of(boss.Shield, [](Node pip) { return pip->IsActiveSelf(); }));
}

TEST_F(Field, ABossCallsGuardsOfItsElementIntoTheCellsThatAreFree) {
  // The boss takes two of seven columns in each of its rows, which leaves ten cells, or nine
  // beside the other enemy. In the last case nine guards fill rows 3 and 4, seven more fill row 5,
  // and the seventeenth stands in row 6.
  const struct {
    int BossRow;
    int Asked, Guards, HighestRow;
  } cases[] = {
      // Its own two rows have room for nine.
      {6, 12, 9, 7},
      // Those are enough for as many.
      {3, 9, 9, 4},
      // The boss's row alone has room for four, yet the pick is made among the cells of both.
      {3, 4, 4, 4},
      // Rows above them are taken one by one, as far as needed, though no further.
      {3, 17, 17, 6},
  };
  for (const auto& [bossRow, asked, guards, highestRow] : cases) {
    SCOPED_TRACE(asked);
    game.EmptyField();
    AddBoss({0, bossRow}, {.SoldierSpawnCount = {asked}, .MoveOrder = {{0, 0}}}, EType::Ice);
    // It steps into the boss's lower row first.
    game.AddEnemy({5, bossRow + 1}, 100);
    const int count = std::stoi(game.TextOf("EnemyCounter"));
    PassTurn();

    std::set<std::pair<int, int>> cells;
    int called = 0, highestGuard = -1;
    for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) {
      // Cells are stored row first, so that begin() gives the lowest row in use. As a set drops
      // duplicates, its size falls short when two enemies overlap: the boss has four cells, the
      // other enemy one and each guard one.
      for (GridPoint cell : enemy->Points()) cells.emplace(cell.y, cell.x);
      if (enemy->EnemyRank == EEnemy::Soldier && enemy->EnemyType == EType::Ice) {
        ++called;
        highestGuard = std::max(highestGuard, enemy->Point().y);
      }
    }
    EXPECT_EQ(called, guards);
    EXPECT_EQ(cells.size(), 5u + guards);
    EXPECT_EQ(cells.begin()->first, bossRow);
    EXPECT_EQ(highestGuard, highestRow);
    EXPECT_EQ(game.TextOf("EnemyCounter"), std::to_string(count + guards));
  }
}

TEST_F(Field, ABossBreaksASkillButtonThatIsNotBrokenYet) {
  AddBoss({0, 6}, {.MoveOrder = {{0, 0}}, .breakSkillButtonSustainTurn = 2});
  const auto& buttons = BattleManager::Instance->SkillButtons;
  // Only the first button is left to break, so the outcome is certain whichever way the boss
  // picks.
  for (int i = 1; i < std::ssize(buttons); ++i) buttons[i]->SetUnusable(5);
  PassTurn();

  EXPECT_TRUE(std::ranges::all_of(buttons, [](auto button) { return button->IsUnusable(); }));
}

TEST_F(Field, AFrozenBossDoesNothingButCallGuardsAsItThaws) {
  EnemyBoss& boss = AddBoss({0, 6}, {.SoldierSpawnCount = {1}, .freezePuzzle = {2}});
  boss.SetFrozen(2);
  PassTurn();
  EXPECT_EQ(EnemyBase::ListEnemiesOnField.size(), 1u);
  PassTurn();
  EXPECT_EQ(EnemyBase::ListEnemiesOnField.size(), 2u);
  EXPECT_EQ(boss.Point().y, 6);
  EXPECT_EQ(FrozenPieces(), 0);

  // It picks among the pieces that are not frozen yet.
  game.SetBoard({"......F", "......F", "......F", "......F"});
  Shoot(6);
  // Waiting only for the enemy turn to be over would return at once, as it has not begun yet.
  game.StepUntil([] { return BlackBoard::IsEnemyTurn; });
  game.StepUntil([] { return !BlackBoard::IsEnemyTurn; });
  EXPECT_EQ(boss.Point().y, 5);
  // Four rows of six frozen pieces make 24, and the boss adds 2. Picking one that was already
  // frozen would leave the count lower.
  EXPECT_EQ(FrozenPieces(), 26);
}

}  // namespace

}  // namespace glimmora
