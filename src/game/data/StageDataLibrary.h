#pragma once

#include <array>

#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"
#include "game/common/GlimmoraExtensions.h"

namespace glimmora {

struct StageSetupData {
  int StageNumber = 0;
  EType EnemyType = EType::None;

  bool operator==(const StageSetupData&) const = default;
  GLIMMORA_FIELDS(StageNumber, EnemyType);
};

struct StageCycleData {
  std::array<StageSetupData, GlimmoraExtensions::StagesPerCycle> Stages;

  int StartStage() const { return Stages.front().StageNumber; }
};

struct StandardEnemyHP {
  int64_t HP = 0;
  // What each later band of rows adds.
  int Step = 0;
};

struct StageDataLibrary {
  int EnemyStartHP = 20;
  int EnemyRaiseHP = 5;
  // After the junction, each stage's raise is this much larger than the one before.
  int RaiseHPAdder = 1;
  int JunctionStage = 20;
  GLIMMORA_FIELDS(EnemyStartHP, EnemyRaiseHP, RaiseHPAdder, JunctionStage);

  static StageCycleData FirstStageCycleData();
  // Rolls the elements of the stage's cycle afresh. Those of the first cycle, and of every boss, are fixed.
  static StageCycleData GetStageCycleData(int currentStageNumber);
  StandardEnemyHP GetStandardEnemyHP(int stageNumber) const;
};

}  // namespace glimmora
