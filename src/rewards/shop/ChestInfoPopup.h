#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

class ChestInfoPopup : public ZELKPopupBase {
 public:
  Ref<ui::Button> CloseButton;
  Ref<ui::ScrollView> Scroll;
  // Built into the list at every opening, since star gifts grow with the stage.
  Template Contents;

 private:
  void Setup() override;
  void Update() override;
  void OnPopupInStart() override { hold = true; }
  void OnPopupInEnd() override;
  void ShowContents();

  Node shownContents;
  // Keeps the list at its top while the popup opens.
  bool hold = true;
};

}  // namespace glimmora
