/*
 * Runs the motions of the navigation bar's buttons and passes their taps on as an event. The slide
 * and the shrink set out from the current anchors or scale, so a change of tab in mid-motion does
 * not make them jump, while the pulse runs until another routine replaces it.
 */
#include "lobby/navigation/NaviButton.h"

#include "engine/ui/Button.h"

namespace glimmora {

void NaviButtonResizer::Shift(float leftAnchor, float rightAnchor) {
  RestartRoutine(sliding, Slide({leftAnchor, 0}, {rightAnchor, 1}));
}

Routine NaviButtonResizer::Slide(Vec2 anchorMin, Vec2 anchorMax) {
  const Vec2 startMin = Object().AnchorMin, startMax = Object().AnchorMax;
  co_await Over(SlideDuration, [&](float t) {
    Object().Stretch(LerpUnclamped(startMin, anchorMin, SlideCurve(t)),
                     LerpUnclamped(startMax, anchorMax, SlideCurve(t)));
  });
  // Lands exactly on the target, whatever value the curve gave last.
  Object().Stretch(anchorMin, anchorMax);
}

Routine NaviIconAnimator::Expand() {
  for (float t = 0;;) {
    t += Time::Delta() / LoopDuration;
    Object().LocalScale = LerpUnclamped(Vec3(1), Vec3(MaxScale, 1), LoopCurve(t));
    // Keeps the part beyond 1, so that a loop reaching 1.02 goes on from 0.02 and the pulse holds
    // its pace.
    if (t >= 1) t -= 1;
    co_await NextFrame();
  }
}

Routine NaviIconAnimator::Shrink() {
  const Vec3 start = Object().LocalScale;
  co_await Over(ShrinkDuration, [&](float t) { Object().LocalScale = LerpUnclamped(start, Vec3(1), ShrinkCurve(t)); });
  Object().LocalScale = Vec3(1);
}

void NaviButton::Wake() { Ref(Object().Get<ui::Button>())->OnClick.Add(this, &NaviButton::OnClickButton); }

}  // namespace glimmora
