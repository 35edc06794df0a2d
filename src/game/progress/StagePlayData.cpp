/*
 * Tracks the current and the highest stage, together with the rolls that make a stage the same on
 * a retry. GetStageType draws a new cycle only when the kept one lacks the stage, and
 * SetToNextStage moves forward up to StageLimit. Repair restores the same bounds after a load.
 */
#include "game/progress/StagePlayData.h"

#include <algorithm>

#include "framework/save/JsonReader.h"
#include "framework/save/JsonWriter.h"

namespace glimmora {
namespace {

// A stage's ten rows have room for four extra enemies each.
constexpr int MaxEnemyCount = 40;

}  // namespace

const StageSetupData* StagePlayData::FindStage(int stageNumber) const {
  const auto stage = std::ranges::find(ListStageSetupData, stageNumber, &StageSetupData::StageNumber);
  return stage == ListStageSetupData.end() ? nullptr : &*stage;
}

EType StagePlayData::GetStageType(int stageNumber) {
  // A miss replaces the whole list: if stages 1 to 5 are kept, asking for 6 drops them, and a
  // later question about 3 rolls again.
  if (!FindStage(stageNumber)) {
    const StageCycleData cycle = StageDataLibrary::GetStageCycleData(stageNumber);
    ListStageSetupData.assign(cycle.Stages.begin(), cycle.Stages.end());
    SetDirty();
  }
  const StageSetupData* stage = FindStage(stageNumber);
  return stage ? stage->EnemyType : EType::None;
}

void StagePlayData::SetToNextStage() {
  if (CurrentStageNumber < StageLimit) ++CurrentStageNumber;
  // Replaying an early stage does not lower the highest: with 4 as current and 9 as highest, the
  // step gives 5 and 9.
  HighestStageNumber = std::max(HighestStageNumber, CurrentStageNumber);
  SetDirty();
}

void StagePlayData::UpdateStageEnemyCount(int stageNumber, int enemyCount) {
  DicStageEnemyCount[stageNumber] = enemyCount;
  // Only smaller numbers go, so the count just stored stays: with counts for 3, 4 and 7, storing
  // one for 5 leaves 5 and 7.
  std::erase_if(DicStageEnemyCount, [stageNumber](const auto& entry) { return entry.first < stageNumber; });
  SetDirty();
}

void StagePlayData::Reset() {
  TakeContents(StagePlayData());
  // The field's default of 0 would lie below the current stage, which is 1 after a reset.
  HighestStageNumber = 1;
}

void StagePlayData::Repair(Repairs& repairs) {
  // This must come first, because the next clamp takes the mended value as its lower bound, and
  // std::clamp is undefined when the lower bound exceeds the upper. A stored current stage of 7
  // with a highest of 3 ends as 7 and 7.
  repairs.Mend(CurrentStageNumber, std::clamp(CurrentStageNumber, 1, StageLimit), "current stage");
  // The stage that is played has been reached.
  repairs.Mend(HighestStageNumber, std::clamp(HighestStageNumber, CurrentStageNumber, StageLimit), "highest stage");
  // What is dropped here is drawn again when it is needed.
  if (!std::ranges::all_of(ListStageSetupData, IsMember<EType>, &StageSetupData::EnemyType)) {
    ListStageSetupData.clear();
    repairs.Count("cycle of unknown elements");
  }
  repairs.EraseIf(
      DicStageEnemyCount,
      [](const auto& entry) { return entry.first < 1 || entry.second < 0 || entry.second > MaxEnemyCount; },
      "enemy counts out of range");
}

void StagePlayData::Overwrite(const std::string& json) {
  TakeContents(FromJson<StagePlayData>(json, EJsonMode::Salvage));
}

std::string StagePlayData::ToText() const { return ToJson(*this); }

}  // namespace glimmora
