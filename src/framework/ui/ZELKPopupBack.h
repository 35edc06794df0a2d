#pragma once

#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "framework/tween/ZELKTweener.h"

namespace glimmora {

class ZELKPopupBase;

// The backdrop behind one popup. It takes all input while it is on; a button on its object closes the popup, but
// only while the backdrop is fully shown.
class ZELKPopupBack : public ZELKTweener {
 public:
  void Show();
  void Hide() { TweenReverse(); }
  void HideDirectly() { TweenToStart(true); }
  void OnClickOverlayToClose();

 protected:
  // The first time that it is switched on.
  virtual void Initialize() {}
  virtual void OnAppearStart() {}
  virtual void OnAppearFinish() {}
  virtual void OnDisappearStart() {}
  virtual void OnDisappearFinish() {}

 private:
  void Wake() override;
  void OnForwardStart() override { OnAppearStart(); }
  void OnForwardEnd() override { OnAppearFinish(); }
  void OnReverseStart() override { OnDisappearStart(); }
  void OnReverseEnd() override;

  Ref<ZELKPopupBase> targetPopup;
};

class PopupBlackBack : public ZELKPopupBack {
 public:
  // The image on its own object when unset.
  Ref<ui::Image> Matte;
  Color Transparent = Color::Black, Fill = Color::Black;

 private:
  void Initialize() override;
};

class PopupBlurBack : public ZELKPopupBack {
 public:
  // The one on its own object when unset.
  Ref<ui::BlurImage> Blur;
  float MaxBlurValue = 3;
  Color BlurredColor{0, 0, 0, 0.6f};

 private:
  void Initialize() override;
};

}  // namespace glimmora
