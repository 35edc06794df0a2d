#include <gmock/gmock.h>

#include "battle/field/StageCreator.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "support/BattleRig.h"

namespace glimmora {
namespace {

using namespace testing;

std::vector<EnemySpawnData> PlanOf(int stage) {
  PlayerManager::Stage.CurrentStageNumber = stage;
  return StageCreator::GetNewStageEnemySpawnData();
}

TEST(StageCreator, PlansTenRowsWithTheElitesOrTheBossOfTheStage) {
  BattleRig game;
  for (int stage = 1; stage <= 200; ++stage) {
    SCOPED_TRACE(stage);
    std::map<int, std::set<int>> rows;
    std::set<int> eliteRows;
    std::vector<EnemySpawnData> bosses;
    int count = 0;
    for (const EnemySpawnData& enemy : PlanOf(stage)) {
      if (enemy.Enemy == EEnemy::Boss) {
        bosses.push_back(enemy);
        continue;
      }
      ++count;
      EXPECT_TRUE(rows[enemy.RowIndex].insert(enemy.ColumnIndex).second);
      if (enemy.Enemy == EEnemy::Elite) eliteRows.insert(enemy.RowIndex);
    }

    EXPECT_THAT(rows,
                testing::AllOf(SizeIs(10), Each(Pair(Lt(10), testing::AllOf(SizeIs(Ge(2)), SizeIs(Le(6)),
                                                                            Each(testing::AllOf(Ge(0), Le(6))))))));
    EXPECT_THAT(count,
                stage > 3 ? Matcher<int>(testing::AllOf(Ge(30), Le(40))) : Eq(std::array{25, 27, 30}[stage - 1]));
    EXPECT_THAT(eliteRows, SizeIs(stage % 5 == 3 ? 4 : 0));
    EXPECT_THAT(bosses, SizeIs(stage % 5 == 0 ? 1 : 0));
    EXPECT_THAT(bosses, Each(FieldsAre(10, Le(5), PlayerManager::Stage.GetStageType(stage), _, Gt(0))));
  }
}

TEST(StageCreator, AStageHasAsManyEnemiesAfterARestart) {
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
  ASSERT_GT(soldier, int64_t{1} << 31);
  EXPECT_GT(PlanOf(Stage).back().HP, soldier);
}

}  // namespace

}  // namespace glimmora
