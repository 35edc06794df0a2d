#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// Boxes the camera on its object to 1 : 2: as large, and as near the screen's middle, as the safe area allows.
class ZELKCameraResolutionFixer : public Component {
 public:
  void RescaleCamera();

 private:
  void Wake() override;
};

}  // namespace glimmora
