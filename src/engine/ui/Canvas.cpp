/*
 * Fits canvases to the views of their cameras, when they are enabled and on each call of FitAll.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Registry.h"

namespace glimmora::ui {

float CanvasScaler::PixelsPerUnit(Vec2 pixels) const {
  const Vec2 ratio = pixels / ReferenceResolution;
  if (ScreenMatchMode == EScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
  if (ScreenMatchMode == EScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
  // Blending logarithms gives a geometric mean: ratios of 0.5 and 2 matched at 0.5 give 1, not
  // 1.25.
  return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), MatchWidthOrHeight));
}

void Canvas::FitAll() {
  for (Ref<Layer> layer : Registry<Layer>::All()) {
    if (auto* canvas = dynamic_cast<Canvas*>(layer.Get())) canvas->Fit();
  }
}

void Canvas::OnEnable() {
  Layer::OnEnable();
  Fit();
}

void Canvas::Fit() {
  if (!Camera) return;
  const Vec2 pixels = Camera->PixelRect().Size();
  const auto* scaler = Object().Get<CanvasScaler>();
  const float scale = scaler ? scaler->PixelsPerUnit(pixels) : 1;
  Object().SizeDelta = pixels / scale;
  // The scaler cancels out: SizeDelta times this is the view in world units.
  Object().LocalScale = Vec3(scale / Camera->PixelsPerUnit());
  Object().SetLocalPosition({Vec2(Camera->Object().Position()), 0});
}

}  // namespace glimmora::ui
