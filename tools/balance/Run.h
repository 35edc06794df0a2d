#pragma once

#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"

namespace glimmora {

class Bot;
class GameRig;

struct BattleRecord {
  int Stage = 0;
  bool Won = false;
  int Turns = 0;
  // Game time, in which the bot never stops to think.
  float Seconds = 0;
  // The deck's skills, and those whose gauge was full at some time.
  std::vector<ESkill> Skills, Filled;
  GLIMMORA_FIELDS(Stage, Won, Turns, Seconds, Skills, Filled);
};

// What one player did with one seed.
struct Run {
  std::vector<BattleRecord> Battles;
  GLIMMORA_FIELDS(Battles);

  // Plays the battle that is opening, and notes it.
  const BattleRecord& Fight(GameRig& game, Bot& bot);
};

}  // namespace glimmora
