/*
 * Fits canvas rectangles and world objects to the safe area, measured from the screen's bottom
 * edge. FitScale converts pixels to canvas units for both kinds. The rectangles need Wake to have
 * found their scaler and target before Fit uses them.
 */
#include "framework/screen/SafeAreaFitters.h"

namespace glimmora {

float SafeAreaFitter::FitScale(Vec2 reference) {
  const Vec2 scale = reference / Screen::Size();
  // The larger ratio wins, so the canvas is never smaller than the reference either way.
  return std::max(scale.x, scale.y);
}

void SafeAreaFitter::Update() {
  if (UpdateEveryFrame) Fit();
}

void UIRectFromBottom::Wake() {
  if (!CanvasScaler) CanvasScaler = Object().GetInParents<ui::CanvasScaler>();
  if (!TargetRect) TargetRect = Object();
  CanvasScaler->ScreenMatchMode = ui::EScreenMatchMode::Expand;
}

Vec2 UIRectFromBottom::FitDeltaSize() const {
  const Rect safe = Screen::SafeArea();
  return Vec2(safe.Width(), safe.Max.y) * FitScale(CanvasScaler->ReferenceResolution);
}

void UIRectFromBottom::Stand(float left, float right, float height) const {
  TargetRect->AnchorMin = {left, 0};
  TargetRect->AnchorMax = {right, 0};
  TargetRect->Pivot = {0.5f, 0};
  TargetRect->AnchoredPosition = {0, 0};
  // With both anchors at one point the delta is the width itself and is kept; between two points
  // it is added to the span, so zero fills it.
  TargetRect->SizeDelta = {left == right ? TargetRect->SizeDelta.x : 0, height};
}

void UIRectFromBottomToReferenceHeight::Fit() {
  const Vec2 reference = CanvasScaler->ReferenceResolution, room = FitDeltaSize();
  Stand(0.5f, 0.5f, reference.y);
  const bool fits = reference.y / reference.x <= room.y / room.x;
  TargetRect->LocalScale = Vec3(fits ? 1 : room.y / reference.y);
}

void WorldToFitSafeAreaFromBottom::Fit() {
  Anchor->SetLocalPosition({0, -DrawCamera->OrthographicSize, 0});
  // Undoes the anchor's drop at full scale, while shrinking still happens about the bottom of the
  // view.
  Center->SetLocalPosition({0, DrawCamera->OrthographicSize, 0});
  // For a reference of 1000 x 2000, a screen of 1000 x 2500 gives 0.8, and a screen wider than the
  // reference gives 1.
  Anchor->LocalScale = Vec3(ReferenceResolution.y / (Screen::Size().y * FitScale(ReferenceResolution)));
}

}  // namespace glimmora
