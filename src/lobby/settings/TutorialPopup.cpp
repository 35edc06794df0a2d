/*
 * Sizes the tutorial window and keeps in the store whether it has been closed before.
 */
#include "lobby/settings/TutorialPopup.h"

#include "engine/services/Store.h"

namespace glimmora {
namespace {

constexpr const char* SeenKey = "tutorial";

}  // namespace

bool TutorialPopup::HasBeenSeen() { return Store::Get().GetInt(SeenKey) != 0; }

void TutorialPopup::UpdateWindowSize(bool expand) {
  LabelAgain->SetActive(expand);
  TargetWindow->SizeDelta.y = expand ? ExpandedHeight : ShrinkedHeight;
}

void TutorialPopup::OnPopupInEnd() { WhileShown(ConfirmButton->OnClick, &TutorialPopup::Close); }
// Written at closing, after Setup has chosen the size, so the first showing keeps its taller
// window throughout.
void TutorialPopup::OnPopupOutStart() { Store::Get().SetInt(SeenKey, 1); }

}  // namespace glimmora
