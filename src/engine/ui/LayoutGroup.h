#pragma once

#include "engine/scene/Component.h"

namespace glimmora::ui {

// Lines its active children up, centred, at the end of every frame. They keep their sizes and their places on the
// other axis.
class LayoutGroup : public Component {
 public:
  // Top to bottom, or else left to right.
  bool Vertical = false;
  float Spacing = 0;
  // Makes the object as long as its children, with this much room at either end.
  bool FitContent = false;
  float Padding = 0;

  void Arrange();

 private:
  void LateUpdate() override { Arrange(); }
};

}  // namespace glimmora::ui
