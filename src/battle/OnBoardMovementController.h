#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace glimmora {

// Slides a piece or an enemy between grid points.
class OnBoardMovementController : public Component {
 public:
  Event<> OnStartMove, OnFinishMove;
  // Changes when a slide ends, never during it.
  GridPoint Point{0};
  AnimationCurve MoveCurve = AnimationCurve::SteepS();
  float Duration = 0.3f;

  void SetPoint(GridPoint point);
  void MoveTo(GridPoint to) { Move(Point, to, Duration); }
  // Takes its full time even from a point to itself. An inactive object does not move.
  void Move(GridPoint from, GridPoint to, float duration);
  bool IsMoving() const { return slide.IsRunning(); }

 private:
  Routine Slide(GridPoint from, GridPoint to, float duration);

  RoutineHandle slide;
};

}  // namespace glimmora
