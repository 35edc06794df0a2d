/*
 * Sends a released back key to one receiver: a popup is closed by name through
 * `UIEvent::ClosePopup`, while a page is called directly.
 */
#include "framework/ui/ZELKBackButtonHandler.h"

#include "engine/services/Input.h"
#include "framework/ui/ZELKPageController.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

void ZELKBackButtonHandler::Update() {
  if (!Input::Current().BackKeyReleased || Object().IsDoomed()) return;
  if (const auto popup = ZELKPopupBase::CurrentPopup()) {
    UIEvent::ClosePopup(popup->PopupName);
  } else if (const auto page = ZELKPageController::GetCurrentPage()) {
    page->OnBackButton();
  }
}

}  // namespace glimmora
