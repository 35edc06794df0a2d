/*
 * Ties the pause to the popup's own switch: three buttons merely close it, and OnDisable is what
 * starts time again.
 */
#include "battle/ui/PausePopup.h"

#include "battle/BattleManager.h"
#include "engine/scene/Time.h"
#include "game/common/BlackBoard.h"

namespace glimmora {

void PausePopup::Wake() {
  for (Ref<ui::Button> button : {OverlayAsButton, CloseButton, ResumeButton}) {
    button->OnClick.Add(this, &PausePopup::Close);
  }
  HomeButton->OnClick.Add(this, &PausePopup::Home);
}

void PausePopup::Home() {
  // Listeners hear that the battle is being left before Leave is called.
  StopBattleProcess();
  BattleManager::Instance->Leave("MAIN");
}

void PausePopup::OnEnable() {
  BlackBoard::IsPaused = true;
  Time::Scale = 0;
}

void PausePopup::OnDisable() {
  BlackBoard::IsPaused = false;
  Time::Scale = 1;
}

}  // namespace glimmora
