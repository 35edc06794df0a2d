#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

class SettingsPopup : public ZELKPopupBase {
 public:
  // As the opening and the closing start.
  static inline Event<> OnOpenPopup, OnClosePopup;

  Ref<ui::Button> CloseButton;
  Ref<ui::Slider> BGMSlider, SFXSlider;
  Ref<ui::Button> LanguageButton, TutorialButton;
  // Shown only in a game that has the debug panel.
  Node DebugButtonSwitchContainer;
  Ref<ui::Button> DebugButtonOnOffSwitch;
  Ref<ui::Label> DebugOnOffSwitchText;

  void Initialize() override;
  void Setup() override;

  void OnBGMValueChanged(float value);
  void OnSFXValueChanged(float value);
  void OpenLanguageSelectPopup() { UIEvent::OpenPopup("LANGUAGE"); }
  void OpenTutorialPopup() { UIEvent::OpenPopup("TUTORIAL"); }

 private:
  void OnPopupInStart() override;
  void OnPopupOutStart() override { OnClosePopup(); }

  void SetDebugSwitch();
  void UpdateSwitch();
  void OnClickDebugSwitch();

  // Whether the switch is shown at all is decided at the first opening.
  bool initDebugSwitch = false;
};

}  // namespace glimmora
