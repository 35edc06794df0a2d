/*
 * Lets the player choose a language. A click on a button travels through a static event to the
 * popup, which sets the language and then gives each of its buttons the frame that fits. Buttons
 * also announce themselves when enabled, and the popup answers by setting their frame.
 */
#include "lobby/settings/LanguagePopup.h"

#include "engine/services/Device.h"
#include "framework/localization/ZELKLocalizationManager.h"
#include "framework/localization/ZELKLocalizer.h"

namespace glimmora {

void LanguageChangeButton::Wake() {
  Ref(Object().Get<ui::Button>())->OnClick.Add(this, &LanguageChangeButton::OnClick);
}

void LanguagePopup::Initialize() {
  LanguageChangeButton::OnClickButton.Add(this, &LanguagePopup::ChangeLanguage);
  LanguageChangeButton::OnButtonEnabled.Add(this, &LanguagePopup::UpdateButtonImage);
  // On the first opening the buttons were enabled before anyone listened.
  UpdateButtons();
}

void LanguagePopup::OnPopupInEnd() { WhileShown(CloseButton->OnClick, &LanguagePopup::Close); }

void LanguagePopup::ChangeLanguage(ESystemLanguage language) {
  // Picking the language already in use ends here, with no switch and no memory pass.
  if (language == ZELKLocalizer::CurrentLanguage) return;
  ZELKLocalizationManager::Instance->SetLanguage(language);
  // Comes after SetLanguage, because the frames are chosen by comparing with CurrentLanguage.
  UpdateButtons();
  Device::Get().ReclaimMemory();
}

void LanguagePopup::UpdateButtonImage(Ref<ui::Image> buttonImage, ESystemLanguage language) {
  buttonImage->Sprite = language == ZELKLocalizer::CurrentLanguage ? SelectButtonFrame : UnselectedButtonFrame;
}

void LanguagePopup::UpdateButtons() {
  for (Ref<LanguageChangeButton> button : Buttons) UpdateButtonImage(button->Image(), button->TargetLanguage);
}

}  // namespace glimmora
