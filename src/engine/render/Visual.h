#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace glimmora {

class Painter;

// How an object is to be drawn; most of it is handed down from its parents.
struct DrawState {
  Mat4 ToScreen{1};
  Mat4 WorldToScreen{1};
  // The object's own rectangle, in its local space.
  Rect Bounds;
  // In screen points.
  Rect Clip;
  float Alpha = 1;
  float Grey = 0;
  // Pixels per local unit at the top of the layer, before any object's own scale.
  float LayerScale = 1;
  int Order = 0;
  // False while the scene is only searched for what lies under the pointer.
  bool IsDrawing = true;

  // None for an object that is edge-on or scaled to nothing.
  std::optional<Vec2> ScreenToLocal(Vec2 point) const;
  Rect ScreenBounds() const;
};

// A component that has a part in drawing.
class Visual : public Component {
 public:
  // Whether its rectangle takes the pointer from all that is drawn before it, however transparent it is.
  bool TakesInput = false;

  // Changes how its object and all below it are drawn.
  virtual void Style(DrawState& /*state*/) const {}
  virtual void Draw(Painter& /*painter*/) {}

  Visual* AsVisual() final { return this; }
};

struct VisibleItem {
  Visual* Source;
  DrawState State;
};

// The running visuals of every running camera, back to front.
std::vector<VisibleItem> CollectVisuals(bool forDrawing);

}  // namespace glimmora
