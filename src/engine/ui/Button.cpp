/*
 * Turns a press and its release into a click, and draws the object smaller while it is held.
 */
#include "engine/ui/Button.h"

namespace glimmora::ui {

bool Button::OnPress(Vec2) {
  held = Interactable;
  return true;
}

void Button::OnRelease(bool isClick) {
  if (!std::exchange(held, false)) return;
  releaseTime = Time::RealNow();
  if (isClick && Interactable) OnClick();
}

void Button::Style(DrawState& state) const {
  constexpr double RiseSeconds = 0.1;
  const float risen = held ? 0 : static_cast<float>((Time::RealNow() - releaseTime) / RiseSeconds);
  if (!state.IsDrawing || risen >= 1) return;
  const float scale = Lerp(PressedScale, 1, risen);
  Mat4 sink(scale);
  // Keeps the centre in place: c * scale + c * (1 - scale) = c.
  sink[3] = glm::vec4(state.Bounds.Center() * (1 - scale), 0, 1);
  state.ToScreen *= sink;
}

}  // namespace glimmora::ui
