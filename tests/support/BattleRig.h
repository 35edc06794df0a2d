#pragma once

#include "battle/board/PuzzleBase.h"
#include "battle/field/EnemyBase.h"
#include "support/Bot.h"
#include "support/GameRig.h"

namespace glimmora {

// The game at its main page, with the means to start battles and to lay out their board and field.
class BattleRig : public GameRig {
 public:
  explicit BattleRig(const RigOptions& options = {});

  glimmora::Bot Bot;

  void SetCatLevels(int level);
  void Equip(EEquipment equipment, int level = 1);

  // Opens the battle's page at once, from any page.
  void OpenBattle(int stage);
  // These go on until the board takes input.
  void StartBattle(int stage = 1);
  void StartBossBattle(EType type, int stage = 5);
  void AwaitInput();
  // Lets the bot play until the condition holds.
  void PlayUntil(const std::function<bool()>& condition, const std::string& what = "a condition");
  void GoHome();

  // From the top row down, a letter a piece: F, T, I and W are the starting cats, P is a paw, and a dot is a frozen
  // piece. The letters |, -, + and # are special pieces of Fire.
  void SetBoard(const std::array<std::string, 4>& rows);
  PuzzleBase& PuzzleAt(GridPoint point) const;
  // Removes the enemies on the field, and those that are still to come.
  void EmptyField();
  EnemyBase& AddEnemy(GridPoint point, int64_t hp, EEnemy rank = EEnemy::Soldier, EType type = EType::None);

  // Puts the finger down on the first of these board points and draws it through the others.
  void Trace(const std::vector<GridPoint>& points);
  void Release();
  void Link(const std::vector<GridPoint>& points);
  // Links, and waits for the next turn's input.
  void PlayTurn(const std::vector<GridPoint>& points);
};

}  // namespace glimmora
