#pragma once

#include <deque>
#include <optional>

#include "battle/board/PuzzleBase.h"

namespace glimmora {

class GameRig;
class SkillButton;

// Plays battles as a decent player would, by the pointer alone: it draws long links through the columns whose enemies
// are nearest, and taps special pieces and full skill buttons. It draws no random numbers, so a seed fixes its whole
// run.
class Bot {
 public:
  bool UsesSkills = true;
  size_t LongestLink = SIZE_MAX;

  // Where a point of the board is on the screen.
  static Vec2 ScreenPointOf(GridPoint boardPoint);
  // The best move on the board as it is: the pieces of a link, or one special piece to tap. Empty if there is none.
  static Puzzles ChooseMove(size_t longestLink = SIZE_MAX);
  // A full button that is worth a tap now, if any.
  static Ref<SkillButton> ChooseSkill();

  // Feeds the pointer for one frame; call it before each.
  void Act();
  // Lets go of the screen, and forgets the move that it was making.
  void Lift();
  // Plays until the battle is left, and returns the name of the page that follows.
  std::string PlayBattle(GameRig& game, double mostSeconds = 900);

 private:
  // The screen points that the finger has yet to visit, one a frame.
  std::deque<Vec2> stroke;
  std::optional<Vec2> finger;
};

}  // namespace glimmora
