#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace glimmora::ui {

// A value from 0 at the left edge of its object's rectangle to 1 at the right.
class Slider : public Control {
 public:
  // Raised when the player changes the value.
  Event<float> OnValueChanged;
  Ref<Image> Fill;
  // A child of the slider's object.
  Node Knob;

  float Value() const { return value; }
  void SetValue(float newValue);

 private:
  bool OnPress(Vec2 point) override;
  bool OnBeginDrag(Vec2, Vec2) override { return true; }
  void OnDrag(Vec2 point) override;

  float value = 0;
};

}  // namespace glimmora::ui
