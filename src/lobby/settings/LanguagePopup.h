/*
 * Declares the language popup and the component that turns a plain button into a language choice.
 * The component knows nothing of the popup: it raises static events that carry its language, and
 * the popup subscribes to them.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/localization/SystemLanguage.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

// Stands beside a button and its image.
class LanguageChangeButton : public Component {
 public:
  // Static, so one subscription hears the buttons of all languages, and the argument tells which
  // was clicked.
  static inline Event<ESystemLanguage> OnClickButton;
  static inline Event<Ref<ui::Image>, ESystemLanguage> OnButtonEnabled;

  ESystemLanguage TargetLanguage = ESystemLanguage::Unknown;

  Ref<ui::Image> Image() const { return Object().Get<ui::Image>(); }

 private:
  void Wake() override;
  // Passes the image along, so that the listener can set the frame without looking up the button.
  void OnEnable() override { OnButtonEnabled(Image(), TargetLanguage); }
  void OnClick() { OnClickButton(TargetLanguage); }
};

class LanguagePopup : public ZELKPopupBase {
 public:
  // For the current language's button, and for the others.
  Sprite SelectButtonFrame, UnselectedButtonFrame;
  std::vector<Ref<LanguageChangeButton>> Buttons;
  Ref<ui::Button> CloseButton;

  void Initialize() override;
  void ChangeLanguage(ESystemLanguage language);

 private:
  void OnPopupInEnd() override;
  void UpdateButtonImage(Ref<ui::Image> buttonImage, ESystemLanguage language);
  void UpdateButtons();
};

}  // namespace glimmora
