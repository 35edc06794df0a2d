/*
 * A popup that offers to leave the game; resuming and closing both lead to Close.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

class QuitGamePopup : public ZELKPopupBase {
 public:
  Ref<ui::Button> QuitButton, ResumeButton, CloseButton;

  void Quit();
  void Resume() { Close(); }

 private:
  void OnPopupInEnd() override;
};

}  // namespace glimmora
