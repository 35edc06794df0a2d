#include "rewards/shop/ChestInfoPopup.h"

namespace glimmora {

void ChestInfoPopup::Setup() {
  if (shownContents) {
    shownContents->SetActive(false);
    shownContents->Destroy();
  }
  shownContents = Scroll->Content->Instantiate(Contents, "Chests");
  Scroll->SetVerticalPosition(1);
}

void ChestInfoPopup::Update() {
  if (hold) Scroll->SetVerticalPosition(1);
}

void ChestInfoPopup::OnPopupInEnd() {
  WhileShown(CloseButton->OnClick, &ChestInfoPopup::Close);
  hold = false;
}

}  // namespace glimmora
