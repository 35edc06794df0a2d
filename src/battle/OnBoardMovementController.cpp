/*
 * Moves an object between grid points with one restartable routine that ends by settling on the
 * target.
 */
#include "battle/OnBoardMovementController.h"

#include "game/common/GlimmoraExtensions.h"

namespace glimmora {

using GlimmoraExtensions::ToBoardPosition;

void OnBoardMovementController::SetPoint(GridPoint point) {
  Point = point;
  Object().SetLocalPosition(ToBoardPosition(point));
}

void OnBoardMovementController::Move(GridPoint from, GridPoint to, float duration) {
  // A new move replaces the one under way. Point has not changed by then, so MoveTo slides from
  // the old start.
  RestartRoutine(slide, Slide(from, to, duration));
}

Routine OnBoardMovementController::Slide(GridPoint from, GridPoint to, float duration) {
  OnStartMove();
  co_await Over(duration, [this, from, to](float t) {
    Object().SetLocalPosition(LerpUnclamped(ToBoardPosition(from), ToBoardPosition(to), MoveCurve(t)));
  });
  SetPoint(to);
  // Listeners find it at rest.
  slide.Stop();
  OnFinishMove();
}

}  // namespace glimmora
