/*
 * Scrolls a list to a position over a short time, with one handle for the running slide so that a
 * new one replaces it.
 */
#include "lobby/deck/DeckScrollSlider.h"

namespace glimmora {

void DeckScrollSlider::SlideTo(float position, std::function<void()> onEnd) {
  RestartRoutine(sliding, Slide(position, std::move(onEnd)));
}

Routine DeckScrollSlider::Slide(float target, std::function<void()> onEnd) {
  const float start = Scroll->VerticalPosition();
  co_await Over(SlideDuration,
                [&](float t) { Scroll->SetVerticalPosition(LerpUnclamped(start, target, SlideCurve(t))); });
  // Sets the exact end whatever the curve gives last, so onEnd finds the list in place.
  Scroll->SetVerticalPosition(target);
  if (onEnd) onEnd();
}

}  // namespace glimmora
