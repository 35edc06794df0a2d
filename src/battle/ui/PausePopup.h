#pragma once

#include "engine/ui/Button.h"

namespace glimmora {

// Time stands still exactly while its object is switched on.
class PausePopup : public Component {
 public:
  // The home button is leaving the battle.
  static inline Event<> StopBattleProcess;

  Ref<ui::Button> OverlayAsButton, CloseButton, HomeButton, ResumeButton;

  void Close() { SetActive(false); }
  // Neither wins nor loses the stage.
  void Home();

 private:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace glimmora
