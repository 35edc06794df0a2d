#pragma once

#include <map>
#include <vector>

#include "framework/save/JsonFields.h"
#include "framework/save/SavablePlayData.h"
#include "game/data/StageDataLibrary.h"
#include "game/progress/Repairs.h"

namespace glimmora {

class StagePlayData : public SavablePlayData {
 public:
  // Out of any player's reach, and low enough for everything that loops or grows with a stage's number.
  static constexpr int StageLimit = 1'000'000;

  // The stage that the play button starts.
  int CurrentStageNumber = 1;
  int HighestStageNumber = 0;
  // The elements of one cycle and the enemy counts drawn, kept so that a stage is the same when it is tried again.
  std::vector<StageSetupData> ListStageSetupData;
  std::map<int, int> DicStageEnemyCount;

  // Asking for a stage of another cycle replaces the kept one with a fresh roll.
  EType GetStageType(int stageNumber);
  void SetToNextStage();
  bool HasStageEnemyCountData(int stageNumber) const { return DicStageEnemyCount.contains(stageNumber); }
  int GetStageEnemyCount(int stageNumber) const { return DicStageEnemyCount.at(stageNumber); }
  // Forgets the counts of earlier stages.
  void UpdateStageEnemyCount(int stageNumber, int enemyCount);

  void Reset();
  // Mends what play can never make.
  void Repair(Repairs& repairs);

  std::string SaveFileName() const override { return "Stage"; }
  void Overwrite(const std::string& json) override;
  std::string ToText() const override;

  GLIMMORA_FIELDS(CurrentStageNumber, HighestStageNumber, ListStageSetupData, DicStageEnemyCount);

 private:
  const StageSetupData* FindStage(int stageNumber) const;
};

}  // namespace glimmora
