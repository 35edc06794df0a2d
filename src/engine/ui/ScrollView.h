#pragma once

#include "engine/ui/Pointer.h"

namespace glimmora::ui {

// A vertical list, clipped to its object's rectangle. It leaves horizontal drags alone.
class ScrollView : public Control {
 public:
  // A child that hangs from the top edge: anchored there, with its pivot at its own top.
  Node Content;

  // 1 at the top and 0 at the bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);

 private:
  void Style(DrawState& state) const override { state.Clip = state.Clip.Intersection(state.ScreenBounds()); }
  bool OnBeginDrag(Vec2 pressPoint, Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnEndDrag() override { dragging = false; }
  bool OnWheel(float notches) override;
  void OnDisable() override;
  void Update() override;

  float Range() const { return std::max(Content->Size().y - Object().Size().y, 0.0f); }
  void ScrollBy(float distance);

  // In canvas units a second.
  float velocity = 0;
  float lastPointerY = 0;
  bool dragging = false;
};

}  // namespace glimmora::ui
