/*
 * Lays out the stages of a cycle and computes the standard HP of an enemy. After the fixed first
 * cycle, elements are drawn at random, but the boss follows from the cycle's start.
 */
#include "game/data/StageDataLibrary.h"

#include "framework/core/ListExtensions.h"

namespace glimmora {

using namespace GlimmoraExtensions;

StageCycleData StageDataLibrary::FirstStageCycleData() {
  return {{{{1, EType::None}, {2, EType::None}, {3, EType::Fire}, {4, EType::Toxic}, {5, EType::None}}}};
}

StageCycleData StageDataLibrary::GetStageCycleData(int currentStageNumber) {
  if (currentStageNumber <= StagesPerCycle) return FirstStageCycleData();

  std::vector<int> withElement{0, 1, 2, 3};
  // The upper end is left out, so one to three of the four positions are removed and stay plain.
  for (int plain = Random::Range(1, 4); plain > 0; --plain) ListExtensions::Pick(withElement, true);

  const int start = StageNumberToCycleStartStageNumber(currentStageNumber);
  StageCycleData cycle;
  for (int i = 0; i < StagesPerCycle; ++i) cycle.Stages[i].StageNumber = SaturatingAdd(start, i);
  for (int i : withElement) cycle.Stages[i].EnemyType = ListExtensions::Pick(ListExtensions::ToNewList(Elements));

  const std::vector<EType> bosses = AllOf<EType>();
  // With five stages a cycle, start 6 gives 5 / 5 = 1, the second type; the remainder wraps round
  // after the last.
  cycle.Stages[BossCycleIndex].EnemyType = bosses[(start - 1) / StagesPerCycle % bosses.size()];
  return cycle;
}

StandardEnemyHP StageDataLibrary::GetStandardEnemyHP(int stageNumber) const {
  // With the default values, stage 23 is 3 past the junction: 20 + 5 * 22 = 130, plus 3 * 2 / 2 *
  // 1 = 3, makes 133.
  const int64_t stage = stageNumber, past = std::max<int64_t>(0, stage - JunctionStage);
  const int64_t steady = EnemyStartHP + EnemyRaiseHP * (stage - 1);
  return {SaturatingAdd(steady, SaturatingMultiply(past * (past - 1) / 2, RaiseHPAdder))};
}

}  // namespace glimmora
