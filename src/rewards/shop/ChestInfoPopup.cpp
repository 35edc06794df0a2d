/*
 * Shows the chest contents in a scrolling list that is built anew at each opening and after a
 * stage jump.
 */
#include "rewards/shop/ChestInfoPopup.h"

#include "game/debug/TestManager.h"

namespace glimmora {

void ChestInfoPopup::Setup() {
  ShowContents();
  Scroll->SetVerticalPosition(1);
}

void ChestInfoPopup::ShowContents() {
  if (shownContents) {
    shownContents->SetActive(false);
    shownContents->Destroy();
  }
  shownContents = Scroll->Content->Instantiate(Contents, "Chests");
}

void ChestInfoPopup::Update() {
  // Written on every update until the popup is fully open, so nothing can leave the list scrolled
  // down meanwhile.
  if (hold) Scroll->SetVerticalPosition(1);
}

void ChestInfoPopup::OnPopupInEnd() {
  WhileShown(CloseButton->OnClick, &ChestInfoPopup::Close);
  // A jump to another stage changes the stars.
  WhileShown(TestManager::OnJumpStage, &ChestInfoPopup::ShowContents);
  hold = false;
}

}  // namespace glimmora
