/*
 * Moves the page strip and the background behind it to the place of a tab. The strip is moved by a
 * tween on its offsets and the background by a routine on its pivot, both according to the tab's
 * order in the model. The last tab is remembered, so that a refit can work out the same position
 * again from the new page width.
 */
#include "lobby/navigation/PageSlideController.h"

#include "framework/tween/Tweens.h"
#include "lobby/navigation/NaviButtonModel.h"

namespace glimmora {

float PageShifter::PageWidth() const { return TweenData->Target->Size().x; }

void PageShifter::Shift(float positionX) {
  TweenData->SetStartOffset(TweenData->Target->OffsetMin(), TweenData->Target->OffsetMax());
  // The strip moves against the wanted point: to show what lies 1000 units to the right, it goes
  // 1000 to the left.
  TweenData->SetEndOffset({-positionX, 0}, {-positionX, 0});
  TweenRestart();
}

void PageBackgroundShifter::Shift(int targetOrder, int max) {
  // With three tabs the orders 0, 1 and 2 give the shares 0, 0.5 and 1, and so the pivots 0.25,
  // 0.5 and 0.75 by default.
  const float share = static_cast<float>(targetOrder) / static_cast<float>(max);
  RestartRoutine(sliding, Slide({Lerp(PivotMin, PivotMax, share), 0.5f}));
}

Routine PageBackgroundShifter::Slide(Vec2 end) {
  const Vec2 start = Object().Pivot;
  if (!Approximately(start.x, end.x)) {
    co_await Over(SlideDuration, [&](float t) { SetPivot(LerpUnclamped(start, end, SlideCurve(t))); });
  }
  SetPivot(end);
}

void PageBackgroundShifter::SetPivot(Vec2 pivot) {
  Object().Pivot = pivot;
  // With the position held at zero, a change of pivot shifts the picture itself.
  Object().AnchoredPosition = {0, 0};
}

void PageSlideController::SlideBackground(ENaviTab tab) {
  BackgroundShifter->Shift(Model->OrderOf(tab), Model->LastOrder());
}

void PageSlideController::SlidePage(ENaviTab tab) {
  shownTab = tab;
  // Order 1 is the middle of the strip, so the orders 0, 1 and 2 lie at -1, 0 and +1 page widths.
  Shifter->Shift(Shifter->PageWidth() * static_cast<float>(Model->OrderOf(tab) - 1));
}

void PageSlideController::Fit() {
  SlideBackground(shownTab);
  SlidePage(shownTab);
  Shifter->Complete();
}

}  // namespace glimmora
