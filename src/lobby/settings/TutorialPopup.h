#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

class TutorialPopup : public ZELKPopupBase {
 public:
  Ref<ui::Button> ConfirmButton;
  // Tells where to find the tutorial again. Only the first showing has it, and is taller for it.
  Node LabelAgain;
  Node TargetWindow;
  float ExpandedHeight = 0, ShrinkedHeight = 0;

  // It has been closed at least once.
  static bool HasBeenSeen();

  void Setup() override { UpdateWindowSize(!HasBeenSeen()); }
  void UpdateWindowSize(bool expand);

 private:
  void OnPopupInEnd() override;
  void OnPopupOutStart() override;
};

}  // namespace glimmora
