#pragma once

#include "engine/ui/Button.h"
#include "framework/tween/ZELKTweener.h"

namespace glimmora {

// The gear. It turns one way as the settings open, and back as they close.
class SettingsButtonController : public Component {
 public:
  Ref<ZELKTweener> RotateTweener;
  Ref<ui::Button> SettingsButton;

  void RotateLeft() { RotateTweener->TweenForward(); }
  void RotateRight() { RotateTweener->TweenReverse(); }

 private:
  void Wake() override;
};

}  // namespace glimmora
