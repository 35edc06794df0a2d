#pragma once

#include <deque>

#include "engine/math/Random.h"
#include "support/GameRig.h"

namespace glimmora {

// Does to the game whatever a hand and a device can, at any frame and without waiting for anything.
class Monkey {
 public:
  Monkey(GameRig& game, uint64_t seed) : game(game), random(seed) {}

  // Feeds the input for one frame; call it before each.
  void Act();
  // Takes the finger off the screen, and forgets what it was about to do.
  void Lift();
  // How long the next frame takes.
  double FrameSeconds();

  void ChangeScreen();
  bool Chance(float probability) { return random.Value() < probability; }
  int Range(int low, int high) { return random.Range(low, high); }

 private:
  struct Move {
    enum { None, Press, Drag, Release, Cancel, Back } Kind = None;
    Vec2 Point{0};
    bool SharesFrameWithNext = false;
  };

  void Plan();
  void PlanTap(Vec2 point);
  void PlanDrag(Vec2 from, Vec2 leg, int legs);
  void PlanScribble();
  void PlanRest(int frames) { moves.resize(moves.size() + frames); }
  void Disturb();
  void Make(const Move& move);
  Vec2 Anywhere();
  Vec2 AnyControl();

  GameRig& game;
  RandomGenerator random;
  std::deque<Move> moves;
  // By the names of a control and its parents.
  std::map<std::string, int> timesAimedAt;
  int unevenFrames = 0;
};

}  // namespace glimmora
