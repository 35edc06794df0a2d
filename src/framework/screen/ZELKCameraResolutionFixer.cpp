/*
 * Sets the camera's viewport as fractions of the screen on waking and at each resize, then has the
 * canvases fitted anew.
 */
#include "framework/screen/ZELKCameraResolutionFixer.h"

#include "engine/ui/Canvas.h"

namespace glimmora {

void ZELKCameraResolutionFixer::Wake() {
  Screen::OnResize.Add(this, &ZELKCameraResolutionFixer::RescaleCamera);
  RescaleCamera();
}

void ZELKCameraResolutionFixer::RescaleCamera() {
  const Rect safe = Screen::SafeArea();
  const float width = std::min(safe.Width(), safe.Height() / 2);
  const Vec2 size{width, 2 * width};
  // The box never exceeds the safe area, so the clamp has a valid range. On a 1000 x 2400 screen
  // that is safe up to 2100, the centred bottom of 200 becomes 100.
  const Vec2 corner = glm::clamp((Screen::Size() - size) / 2.0f, safe.Min, safe.Max - size);
  Ref(Object().Get<Camera>())->Viewport = {corner / Screen::Size(), (corner + size) / Screen::Size()};
  // The fitters that hear of the resize next measure these canvases.
  ui::Canvas::FitAll();
}

}  // namespace glimmora
