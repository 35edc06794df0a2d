#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// Adapts something to the screen when it starts, and again after every resize.
class ScreenFitter : public Component {
 public:
  virtual void Fit() = 0;

 protected:
  // Height over width.
  static float ScreenRatio();

 private:
  void Start() override;
  void OnEnable() override;

  bool fitted = false;
};

}  // namespace glimmora
