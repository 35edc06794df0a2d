/*
 * Ties the settings popup to the audio manager, the store and the debug panel. Setup loads the
 * saved volumes into the sliders, and each slider change is applied to the sound and written back
 * under the same key. The remaining buttons are hooked up as the popup begins to open.
 */
#include "lobby/settings/SettingsPopup.h"

#include "engine/services/Store.h"
#include "framework/audio/ZELKAudioManager.h"
#include "game/debug/TestManager.h"

namespace glimmora {

void SettingsPopup::Initialize() {
  BGMSlider->OnValueChanged.Add(this, &SettingsPopup::OnBGMValueChanged);
  SFXSlider->OnValueChanged.Add(this, &SettingsPopup::OnSFXValueChanged);
}

void SettingsPopup::Setup() {
  // A volume that was never saved counts as 1.
  BGMSlider->SetValue(Store::Get().GetFloat(ZELKAudioManager::BGMSliderKey, 1));
  SFXSlider->SetValue(Store::Get().GetFloat(ZELKAudioManager::SFXSliderKey, 1));
  SetDebugSwitch();
}

void SettingsPopup::OnPopupInStart() {
  OnOpenPopup();
  WhileShown(CloseButton->OnClick, &SettingsPopup::Close);
  WhileShown(LanguageButton->OnClick, &SettingsPopup::OpenLanguageSelectPopup);
  WhileShown(TutorialButton->OnClick, &SettingsPopup::OpenTutorialPopup);
  WhileShown(DebugButtonOnOffSwitch->OnClick, &SettingsPopup::OnClickDebugSwitch);
}

void SettingsPopup::OnBGMValueChanged(float value) {
  ZELKAudioManager::Instance->SetBGMVolume(value);
  Store::Get().SetFloat(ZELKAudioManager::BGMSliderKey, value);
}

void SettingsPopup::OnSFXValueChanged(float value) {
  ZELKAudioManager::Instance->SetSFXVolume(value);
  Store::Get().SetFloat(ZELKAudioManager::SFXSliderKey, value);
}

void SettingsPopup::SetDebugSwitch() {
  // The exchange yields false on the first call only, so later openings leave the container as it
  // is and just refresh the text.
  if (!std::exchange(initDebugSwitch, true)) DebugButtonSwitchContainer->SetActive(bool(TestManager::Instance));
  UpdateSwitch();
}

void SettingsPopup::UpdateSwitch() {
  if (!TestManager::Instance) return;
  const bool shown = TestManager::Instance->Object().IsActiveInScene();
  // The text names what the next click will do, not the present state: a visible panel gives
  // "HIDE".
  DebugOnOffSwitchText->Text = shown ? "HIDE DEBUG BUTTON" : "SHOW DEBUG BUTTON";
}

void SettingsPopup::OnClickDebugSwitch() {
  SceneObject& panel = TestManager::Instance->Object();
  panel.SetActive(!panel.IsActiveInScene());
  // Runs after the toggle, as the text is derived from the panel's new state.
  UpdateSwitch();
}

}  // namespace glimmora
