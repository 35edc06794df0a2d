#pragma once

#include "engine/scene/Component.h"
#include "framework/audio/ZELKAudioClipLibrary.h"

namespace glimmora {

class ZELKAudioManager;

// Plays effects by name, through the audio manager beside it, and voices the popups.
class ZELKAudioPlayer : public Component {
 public:
  // Unless one is given, the game's own is loaded on waking.
  std::optional<ZELKAudioClipLibrary> ClipLibrary;

  // A name that the library lacks plays nothing.
  void PlaySFX(const std::string& name);
  // For the lobby's swipe event.
  void PlayPageSwipe() { PlaySFX("PAGESWIPE"); }

 private:
  void Wake() override;

  Ref<ZELKAudioManager> AudioManager;
};

}  // namespace glimmora
