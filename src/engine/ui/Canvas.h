#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace glimmora::ui {

enum class EScreenMatchMode {
  // The whole reference frame is seen; the canvas grows beyond it on one axis.
  Expand,
  // The reference frame covers the screen.
  Shrink,
  MatchWidthOrHeight,
};

class CanvasScaler : public Component {
 public:
  Vec2 ReferenceResolution = Screen::ReferenceSize;
  EScreenMatchMode ScreenMatchMode = EScreenMatchMode::Expand;
  // 0 fits the width and 1 the height.
  float MatchWidthOrHeight = 0;

  float PixelsPerUnit(Vec2 pixels) const;
};

// A layer whose rectangle fills its camera's view, in the canvas units that the scaler beside it gives.
// It lies in that camera's world, so its objects have world positions like any other.
class Canvas : public Layer {
 public:
  static void FitAll();

 private:
  void OnEnable() override;
  void Fit();
};

}  // namespace glimmora::ui
