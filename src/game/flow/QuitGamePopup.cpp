/*
 * Hooks up the buttons in OnPopupInEnd: one quits the application, and the other two just close
 * the popup.
 */
#include "game/flow/QuitGamePopup.h"

#include "engine/services/Device.h"

namespace glimmora {

void QuitGamePopup::Quit() { Device::Get().Quit(); }

void QuitGamePopup::OnPopupInEnd() {
  WhileShown(QuitButton->OnClick, &QuitGamePopup::Quit);
  WhileShown(ResumeButton->OnClick, &QuitGamePopup::Resume);
  WhileShown(CloseButton->OnClick, &QuitGamePopup::Resume);
}

}  // namespace glimmora
