#pragma once

#include "framework/ui/ZELKPageManager.h"

namespace glimmora {

// The page that hides a change of page behind a fade.
class BridgePageManager : public ZELKPageManager {
 public:
  // Run once, while the screen is covered, and then forgotten.
  static inline Event<> OnPageSetup;

  float FadeOutDuration = 0.3f;
  float FadeDelayDuration = 0.5f;
  float FadeInDuration = 0;

  void Setup() override;

 private:
  Routine Cross();
};

}  // namespace glimmora
