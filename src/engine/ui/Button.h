#pragma once

#include "engine/ui/Pointer.h"

namespace glimmora::ui {

// Its object's rectangle is the area to tap.
class Button : public Control {
 public:
  Event<> OnClick;
  // A button that is not interactable still takes the pointer, and does nothing with it.
  bool Interactable = true;
  // How large the object is drawn while it is held down; its transform is left alone.
  float PressedScale = 0.93f;

 private:
  bool OnPress(Vec2 point) override;
  void OnRelease(bool isClick) override;
  void OnDisable() override { held = false; }
  void Style(DrawState& state) const override;

  bool held = false;
  double releaseTime = -1;
};

}  // namespace glimmora::ui
