/*
 * Draws a moving band of light over an image, and a blurred backdrop under a flat colour.
 */
#include "engine/ui/Effects.h"

#include "engine/render/Screen.h"
#include "engine/render/SpritePaint.h"
#include "engine/ui/Image.h"

namespace glimmora::ui {

void Shine::Draw(Painter& painter) {
  const Image* image = Object().Get<Image>();
  if (!IsPlaying() || !image || !image->IsRunning()) return;
  // With both times at 0.8, t runs from 0 to 2, and the half from 1 on is the pause.
  const auto t = static_cast<float>(std::fmod(Time::Now() - *started, Duration + LoopDelay) / Duration);
  if (t >= 1) return;

  SpritePaint paint = image->Paint(painter.State.Bounds);
  paint.Silhouette = paint.Additive = true;
  paint.Tint = Color::White.WithAlpha(0.16f * image->Color.a);
  const Vec2 across = glm::normalize(Vec2(1, -0.5f));
  // The direction points right and down, so these two corners are its extremes over the area.
  const float from = glm::dot(across, paint.Area.At({0, 1})), to = glm::dot(across, paint.Area.At({1, 0}));
  const float width = (to - from) * 0.14f;
  const float middle = Lerp(from - width, to + width, t);
  // Three bands within each other make a soft edge.
  for (float reach : {width, width * 0.66f, width * 0.33f}) {
    // Together the planes keep what lies within reach of the middle.
    const HalfPlane band[] = {{across, middle - reach}, {-across, -middle - reach}};
    paint.Cuts = band;
    paint.Draw(painter);
  }
}

void BlurImage::Draw(Painter& painter) {
  constexpr float CanvasUnitsPerStrength = 8;
  // The blur comes first, or it would take in the colour too.
  painter.Blur(Strength * CanvasUnitsPerStrength * Screen::Scale());
  SpritePaint{.Area = painter.State.Bounds, .Tint = Color}.Draw(painter);
}

}  // namespace glimmora::ui
