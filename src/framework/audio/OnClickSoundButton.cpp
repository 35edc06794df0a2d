/*
 * Hooks the button on waking, but reads the manager and SoundName at each click, so later changes
 * to either take effect.
 */
#include "framework/audio/OnClickSoundButton.h"

#include "engine/ui/Button.h"
#include "framework/audio/ZELKAudioManager.h"

namespace glimmora {

void OnClickSoundButton::Wake() {
  const Ref<ui::Button> button = Object().Get<ui::Button>();
  button->OnClick.Add(this, [this] { ZELKAudioManager::Instance->PlaySFX(SoundName); });
}

}  // namespace glimmora
