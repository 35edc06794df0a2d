/*
 * Takes over the device's screen size and safe area, and tells the caller whether either has
 * changed.
 */
#include "engine/render/Screen.h"

#include "engine/services/Device.h"

namespace glimmora {

bool Screen::Refresh() {
  const Vec2 newSize = glm::max(Device::Get().ScreenSize(), Vec2(1));
  const Rect whole{{0, 0}, newSize};
  Rect newArea = Device::Get().SafeArea().Intersection(whole);
  // A safe area wholly outside the screen is ignored.
  if (newArea.IsEmpty()) newArea = whole;

  const bool changed = newSize != size || newArea != safeArea;
  size = newSize;
  safeArea = newArea;
  return changed;
}

}  // namespace glimmora
