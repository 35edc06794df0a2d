#pragma once

#include "engine/ui/Canvas.h"
#include "framework/screen/ScreenFitter.h"

// These measure the whole screen, so they belong under a camera whose viewport is not boxed.
namespace glimmora {

class SafeAreaFitter : public ScreenFitter {
 public:
  bool UpdateEveryFrame = false;

 protected:
  // Canvas units per pixel on a canvas that expands around the reference.
  static float FitScale(Vec2 reference);

 private:
  void Update() override;
};

// Stands a rectangle on the bottom edge of an expanding canvas.
class UIRectFromBottom : public SafeAreaFitter {
 public:
  // When unset: the nearest scaler above, and its own object.
  Ref<ui::CanvasScaler> CanvasScaler;
  Node TargetRect;

 protected:
  // The safe area's width, and the height of its top above the screen's bottom, in canvas units.
  Vec2 FitDeltaSize() const;
  // Anchors the target between two fractions of the bottom edge.
  void Stand(float left, float right, float height) const;

 private:
  void Wake() override;
};

// Spans the screen's width, up to the top of the safe area.
class UIRectFromBottomToSafeAreaTop : public UIRectFromBottom {
 public:
  void Fit() override { Stand(0, 1, FitDeltaSize().y); }
};

// A panel of the reference height that shrinks until its top meets that of the safe area.
class UIRectFromBottomToReferenceHeight : public UIRectFromBottom {
 public:
  void Fit() override;
};

// Stands world objects on the bottom of a camera's view; on a tall screen they shrink until their width fits.
class WorldToFitSafeAreaFromBottom : public SafeAreaFitter {
 public:
  Vec2 ReferenceResolution = Screen::ReferenceSize;
  Ref<Camera> DrawCamera;
  // `Center` is a child of `Anchor`, and holds the objects.
  Node Anchor, Center;

  void Fit() override;
};

}  // namespace glimmora
