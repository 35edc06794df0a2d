#pragma once

#include "engine/services/Audio.h"
#include "engine/ui/Button.h"
#include "framework/ui/ZELKPageManager.h"

namespace glimmora {

class LobbyMainPageManager : public ZELKPageManager {
 public:
  static inline Event<> OnStartSetupLobbyMainPage;
  // The player is leaving the lobby for a battle.
  static inline Event<> OnPlayGame;

  Ref<ui::Button> PlayButton;
  AudioClip LobbyBGMClip;

  void Initialize() override;
  void Setup() override;
  void OnBackButton() override;
  // Does nothing unless the main page is the current one.
  void PlayGame();

 private:
  Routine ReadyToTutorialPopup();

  RoutineHandle tutorialTimer, settlingDebt;
};

}  // namespace glimmora
