#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// Something that is opened again and again: a page's manager or a popup.
class ZELKSetup : public Component {
 public:
  bool IsInitialized() const { return initialized; }
  void RunSetup() {
    if (!std::exchange(initialized, true)) Initialize();
    Setup();
  }

  // Before the first `Setup`.
  virtual void Initialize() {}
  // At every opening.
  virtual void Setup() {}

 private:
  bool initialized = false;
};

}  // namespace glimmora
