/*
 * Plans of enemies are drawn for many stages and held against the rules for rows, elites, bosses
 * and elements, and battles show that a plan arrives as drawn. PlanOf sets the current stage in
 * PlayerManager and asks StageCreator for a plan, so a rig has to exist before it is called. As
 * plans are random, fixed limits are checked on each one, while sets gather what came up, to show
 * that the whole allowed range is reached. Other tests cover the boss test mode, the stored enemy
 * count and very large hit points.
 */
#include <gmock/gmock.h>

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/field/StageCreator.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "support/BattleRig.h"

namespace glimmora {
namespace {

using namespace testing;

// The stage number stays set after the call. Each call draws a new plan, so two plans of one stage
// may differ in everything but their number of enemies.
std::vector<EnemySpawnData> PlanOf(int stage) {
  PlayerManager::Stage.CurrentStageNumber = stage;
  return StageCreator::GetNewStageEnemySpawnData();
}

TEST(StageCreator, PlansTenRowsWithTheElitesOrTheBossOfTheStage) {
  BattleRig game;
  // What the plans hold between them: each one may come out at either end of what it is allowed.
  std::set<int> counts, bossColumns, eliteRowsSeen;
  std::set<std::string> elitePlaces;
  // By size, every layout that a row comes in: unbroken from each of its starts, or with a gap.
  std::map<int, std::set<std::set<int>>> layouts;
  // Stages run in rounds of five, the third with elites and the fifth with a boss, so 400 stages
  // give 80 draws of each kind.
  for (int stage = 1; stage <= 400; ++stage) {
    SCOPED_TRACE(stage);
    std::map<int, std::set<int>> rows;
    std::set<EType> types;
    std::vector<EnemySpawnData> elites, bosses;
    int count = 0;
    for (const EnemySpawnData& enemy : PlanOf(stage)) {
      if (enemy.Enemy == EEnemy::Boss) {
        bosses.push_back(enemy);
        bossColumns.insert(enemy.ColumnIndex);
        // The boss is kept out of the tallies, since it stands in a row of its own after the ten
        // and is not part of the 30 to 40 enemies.
        continue;
      }
      ++count;
      // The insert fails when two enemies are planned for the same cell.
      EXPECT_TRUE(rows[enemy.RowIndex].insert(enemy.ColumnIndex).second);
      types.insert(enemy.Type);
      if (enemy.Enemy == EEnemy::Elite) elites.push_back(enemy);
    }
    std::set<int> eliteRows;
    // Elites are placed in a second pass, because the first and last column of a row are known
    // only once the row is complete.
    for (const EnemySpawnData& elite : elites) {
      const std::set<int>& row = rows[elite.RowIndex];
      eliteRows.insert(elite.RowIndex);
      eliteRowsSeen.insert(elite.RowIndex);
      elitePlaces.insert(elite.ColumnIndex == *row.begin()    ? "first"
                         : elite.ColumnIndex == *row.rbegin() ? "last"
                                                              : "inner");
    }
    for (const auto& [index, row] : rows) layouts[static_cast<int>(row.size())].insert(row);
    // The fixed counts of stages 1 to 3 are left out. Stage 3 always has 30, which would otherwise
    // hide that 30 is never drawn.
    if (stage > 3) counts.insert(count);
    // A boss brings soldiers of the stages before it.
    std::set<EType> stageTypes;
    // Stage 10, for instance, may have soldiers of the elements of stages 6 to 9, while its boss
    // has the element of stage 10 itself.
    for (int other : stage % 5 == 0 ? std::vector{stage - 4, stage - 3, stage - 2, stage - 1} : std::vector{stage}) {
      stageTypes.insert(PlayerManager::Stage.GetStageType(other));
    }

    EXPECT_THAT(rows,
                testing::AllOf(SizeIs(10), Each(Pair(Lt(10), testing::AllOf(SizeIs(Ge(2)), SizeIs(Le(6)),
                                                                            Each(testing::AllOf(Ge(0), Le(6))))))));
    // The array is read only for stages 1 to 3, as just one side of the conditional is evaluated.
    EXPECT_THAT(count,
                stage > 3 ? Matcher<int>(testing::AllOf(Ge(30), Le(40))) : Eq(std::array{25, 27, 30}[stage - 1]));
    // The first stages' counts are fixed, so none is drawn for them to be stored.
    EXPECT_EQ(PlayerManager::Stage.HasStageEnemyCountData(stage), stage > 3);
    EXPECT_THAT(types, IsSubsetOf(stageTypes));
    EXPECT_THAT(elites, SizeIs(stage % 5 == 3 ? 4 : 0));
    // Equal sizes mean that no two elites share a row.
    EXPECT_THAT(eliteRows, SizeIs(elites.size()));
    EXPECT_THAT(bosses, SizeIs(stage % 5 == 0 ? 1 : 0));
    // The boss comes in row 10, after rows 0 to 9. It is two columns wide, so column 5 is the last
    // that leaves room for it among seven.
    EXPECT_THAT(bosses, Each(FieldsAre(10, Le(5), PlayerManager::Stage.GetStageType(stage), _, Gt(0))));
  }
  EXPECT_THAT(counts, testing::AllOf(Contains(30), Contains(40)));
  // The counts are exact, so both a layout that no longer comes and a new one fail here. Two in a
  // row of seven columns have 7 - 2 + 1 = 6 starts, and three have 5.
  EXPECT_THAT(layouts, ElementsAre(Pair(2, SizeIs(6)), Pair(3, SizeIs(5)), Pair(4, SizeIs(9)), Pair(5, SizeIs(9)),
                                   Pair(6, SizeIs(5))));
  EXPECT_THAT(bossColumns, ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_THAT(elitePlaces, ElementsAre("first", "inner", "last"));
  EXPECT_THAT(eliteRowsSeen, SizeIs(10));
}

TEST(StageCreator, ABossStageMixesInEachElementOfTheFourStagesBeforeIt) {
  BattleRig game;
  const auto typesBefore = [](int boss) {
    std::set<EType> types;
    for (int stage = boss - 4; stage < boss; ++stage) types.insert(PlayerManager::Stage.GetStageType(stage));
    return types;
  };
  int boss = 5;
  // Looks for a boss stage that follows four different elements, since with a repeated one there
  // would be fewer to mix. The assertion ends the search if there is none below stage 1000.
  for (; typesBefore(boss).size() < 4; boss += 5) ASSERT_LT(boss, 1000);
  // Each soldier draws its own, so that every plan holds them all.
  for (int plan = 0; plan < 10; ++plan) {
    std::set<EType> types;
    for (const EnemySpawnData& enemy : PlanOf(boss)) {
      if (enemy.Enemy != EEnemy::Boss) types.insert(enemy.Type);
    }
    // Equality asks for more than the subset check of the test above: each of the four elements
    // has to turn up in a single plan.
    EXPECT_EQ(types, typesBefore(boss)) << "plan " << plan;
  }
}

TEST(StageCreator, EachRowOfThePlanArrivesInItsTurnWhereItIsPlanned) {
  BattleRig game;
  using Arrival = std::tuple<int, EEnemy, EType>;
  // Stage 3 brings elites and stage 5 a boss, so both special kinds of arrival are covered.
  for (int stage : {3, 5}) {
    SCOPED_TRACE(stage);
    game.OpenBattle(stage);
    const std::vector<EnemySpawnData> plan = BattleManager::Instance->Waves.ListEnemySpawnData;
    // The last row is read from the last entry, which relies on the plan being in the order of its
    // rows.
    for (int row = 0; row <= plan.back().RowIndex; ++row) {
      SCOPED_TRACE(row);
      if (row > 0) {
        // A turn without a shot.
        PuzzleBoardManager::OnStartPlayerLinkedCatsAttack();
        BattleManager::Instance->OnFinishCombo();
      }
      game.AwaitInput();
      // Multisets compare the two sides whatever the order in which enemies are planned or listed.
      std::multiset<Arrival> planned, arrived;
      for (const EnemySpawnData& enemy : plan) {
        if (enemy.RowIndex == row) planned.emplace(enemy.ColumnIndex, enemy.Enemy, enemy.Type);
      }
      const bool withBoss =
          std::ranges::any_of(planned, [](const Arrival& enemy) { return get<EEnemy>(enemy) == EEnemy::Boss; });
      for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) {
        // Enemies are taken off as they are looked at, so that the next pass meets only the row
        // that has just arrived at the top of the field.
        enemy->ClearedBySetup();
        // Not the guards that a boss may call as it arrives.
        if (withBoss && enemy->EnemyRank != EEnemy::Boss) continue;
        EXPECT_EQ(enemy->Point().y, FieldRowCount - 1);
        arrived.emplace(enemy->Point().x, enemy->EnemyRank, enemy->EnemyType);
      }
      EXPECT_EQ(arrived, planned);
      game.Step();
    }
    game.GoHome();
  }
}

TEST(StageCreator, ABossTestPlansOnlyItsBossInAnyOfTheFirstFiveColumns) {
  BattleRig game;
  std::set<int> columns;
  for (int plan = 0; plan < 100; ++plan) {
    // The flag is raised again for each plan, because drawing one lowers it, as the check after
    // the loop confirms.
    BlackBoard::TestBossOnly = true;
    BlackBoard::TestBossType = EType::Ice;
    const std::vector<EnemySpawnData> boss = PlanOf(3);
    ASSERT_THAT(boss, ElementsAre(FieldsAre(0, _, EType::Ice, EEnemy::Boss, Gt(0))));
    columns.insert(boss.front().ColumnIndex);
  }
  EXPECT_FALSE(BlackBoard::TestBossOnly);
  // An ordinary boss stage also uses column 5, but the boss test stops at column 4.
  EXPECT_THAT(columns, ElementsAre(0, 1, 2, 3, 4));
}

TEST(StageCreator, AStageHasAsManyEnemiesAfterARestart) {
  // The first run draws a plan for stage 7 and leaves its size in the store. The second starts
  // from those saved values with another seed, so an equal size comes from what was stored and not
  // from repeating the same draws.
  const Store::Values saved = EarlierRun([](GameRig& game) {
    game.Boot();
    Store::Get().SetInt("count", static_cast<int>(PlanOf(7).size()));
  });
  BattleRig game({.Seed = 2, .Saved = saved});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(std::ssize(PlanOf(7)), std::get<int64_t>(saved.at("count")));
}

TEST(StageCreator, ALateBossHasHitPointsBeyond32Bits) {
  BattleRig game;
  constexpr int Stage = 100'000;
  const int64_t soldier = DataManager::Stage().GetStandardEnemyHP(Stage).HP;
  // Once a mere soldier exceeds 2 to the 31st, a boss with more hit points than that cannot fit a
  // signed 32-bit number either. Stage 100000 is a multiple of five, so its plan ends with a boss.
  ASSERT_GT(soldier, int64_t{1} << 31);
  EXPECT_GT(PlanOf(Stage).back().HP, soldier);
}

}  // namespace

}  // namespace glimmora
