/*
 * Opens the settings on a click, but turns the gear on the popup's own events, so the turn follows
 * the popup however it was opened or closed.
 */
#include "lobby/settings/SettingsButtonController.h"

#include "lobby/settings/SettingsPopup.h"

namespace glimmora {

void SettingsButtonController::Wake() {
  SettingsButton->OnClick.Add([] { UIEvent::OpenPopup("SETTINGS"); });
  SettingsPopup::OnOpenPopup.Add(this, &SettingsButtonController::RotateLeft);
  SettingsPopup::OnClosePopup.Add(this, &SettingsButtonController::RotateRight);
}

}  // namespace glimmora
