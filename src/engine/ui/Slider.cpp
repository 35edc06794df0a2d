/*
 * Maps the pointer's place along the track to a value, and moves the fill and the knob to match.
 */
#include "engine/ui/Slider.h"

namespace glimmora::ui {

void Slider::SetValue(float newValue) {
  value = Clamp01(newValue);
  if (Fill) Fill->FillAmount = value;
  if (Knob) Knob->AnchorMin = Knob->AnchorMax = {value, 0.5f};
}

bool Slider::OnPress(Vec2 point) {
  OnDrag(point);
  return true;
}

void Slider::OnDrag(Vec2 point) {
  const Rect track = Object().LocalRect();
  const float before = value;
  // On a track from -100 to 100, a point at 50 gives 0.75.
  SetValue((ScreenToLocal(point).x - track.Min.x) / track.Width());
  if (value != before) OnValueChanged(value);
}

}  // namespace glimmora::ui
