#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// Gives the button beside it a sound from the audio player's library.
class OnClickSoundButton : public Component {
 public:
  std::string SoundName = "CLICK";

 private:
  void Wake() override;
};

}  // namespace glimmora
