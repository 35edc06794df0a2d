#include "framework/screen/ScreenFitter.h"

#include "engine/render/Screen.h"

namespace glimmora {

float ScreenFitter::ScreenRatio() { return Screen::Size().y / Screen::Size().x; }

void ScreenFitter::Start() {
  Screen::OnResize.Add(this, &ScreenFitter::Fit);
  fitted = true;
  Fit();
}

// A canvas that is off does not follow a resize, so what was measured on it meanwhile is stale.
void ScreenFitter::OnEnable() {
  if (fitted) Fit();
}

}  // namespace glimmora
