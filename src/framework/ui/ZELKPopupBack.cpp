/*
 * Fades a popup's backdrop by its own tween progress, from `Show`, which switches it on, to the
 * arrival at 0, which switches it off.
 */
#include "framework/ui/ZELKPopupBack.h"

#include "engine/ui/Button.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

void ZELKPopupBack::Wake() {
  targetPopup = Object().GetInParents<ZELKPopupBase>();
  Object().Stretch();
  if (auto* button = Object().Get<ui::Button>()) {
    // Keeps the stretched backdrop at full size while it is pressed.
    button->PressedScale = 1;
    button->OnClick.Add(this, [this] {
      if (targetPopup->ClickOverlayIsClose && TweenDirection() == ZELKTweenDirection::One) OnClickOverlayToClose();
    });
  }
  // This is the hook without arguments, not the tweener's `Initialize(float, bool)`, whose name it
  // hides.
  Initialize();
}

void ZELKPopupBack::Show() {
  SetActive(true);
  TweenForward();
}

void ZELKPopupBack::OnClickOverlayToClose() { UIEvent::ClosePopup(targetPopup->PopupName); }

void ZELKPopupBack::OnReverseEnd() {
  OnDisappearFinish();
  SetActive(false);
}

void PopupBlackBack::Initialize() {
  if (!Matte) Matte = Object().Get<ui::Image>();
  Matte->TakesInput = true;
  OnUpdateProgress.Add(this, [this](float progress) { Matte->Color = Lerp(Transparent, Fill, progress); });
}

void PopupBlurBack::Initialize() {
  if (!Blur) Blur = Object().Get<ui::BlurImage>();
  Blur->TakesInput = true;
  OnUpdateProgress.Add(this, [this](float progress) {
    Blur->Color = Lerp(Color::Clear, BlurredColor, progress);
    // Halfway through the run, a `MaxBlurValue` of 3 gives a strength of 1.5.
    Blur->Strength = MaxBlurValue * progress;
  });
}

}  // namespace glimmora
