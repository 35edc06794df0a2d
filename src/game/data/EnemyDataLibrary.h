#pragma once

#include "engine/render/Sprite.h"
#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"

namespace glimmora {

struct EnemySkinData {
  struct EnemySprites {
    EEnemy Enemy{};
    Sprite Body;
    // The body's shape, for tints and glows.
    Sprite Fill;
    // The eyes.
    Sprite Open;
    Sprite Closed;
    GLIMMORA_FIELDS(Enemy, Body, Fill, Open, Closed);
  };

  EType Type{};
  std::vector<EnemySprites> Sprites;
  GLIMMORA_FIELDS(Type, Sprites);

  // For a soldier, an elite or a boss.
  const EnemySprites& Get(EEnemy enemyType) const;
};

// A boss's table of moves. Each list is read round and round, an entry a move; an empty one switches its action off.
struct BossValue {
  // The shield pips that a boss has room for.
  static constexpr int MostShields = 5;

  float HPWeight = 1;
  std::vector<float> RecoveryRatio;
  std::vector<int> SoldierSpawnCount;
  std::vector<GridPoint> MoveOrder{GridPoint(0, -1)};
  std::vector<int> freezePuzzle;
  std::vector<int> IgnoreAttackCount;
  int breakSkillButtonSustainTurn = 0;
  GLIMMORA_FIELDS(HPWeight, RecoveryRatio, SoldierSpawnCount, MoveOrder, freezePuzzle, IgnoreAttackCount,
                  breakSkillButtonSustainTurn);
};

struct EnemyDataLibrary {
  struct BossData {
    EType Type{};
    BossValue Value;
    GLIMMORA_FIELDS(Type, Value);
  };

  std::vector<EnemySkinData> DB;
  std::vector<BossData> Boss;
  GLIMMORA_FIELDS(DB, Boss);

  const EnemySkinData& Get(EType type) const;
  const BossValue& GetBossData(EType type) const;
};

}  // namespace glimmora
