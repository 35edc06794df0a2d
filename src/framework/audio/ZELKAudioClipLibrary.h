#pragma once

#include <vector>

#include "engine/services/Audio.h"
#include "framework/save/JsonFields.h"

namespace glimmora {

struct ZELKSoundClip {
  std::string Name;
  AudioClip Clip;

  GLIMMORA_FIELDS(Name, Clip);
};

struct ZELKAudioClipLibrary {
  std::vector<ZELKSoundClip> Clips;

  GLIMMORA_FIELDS(Clips);

  // Empty for a name without a row.
  AudioClip GetClip(const std::string& name) const;
};

}  // namespace glimmora
