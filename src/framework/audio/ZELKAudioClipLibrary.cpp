/*
 * Finds a clip by a linear search for the exact name; of two rows with one name, the first wins.
 */
#include "framework/audio/ZELKAudioClipLibrary.h"

#include <algorithm>

namespace glimmora {

AudioClip ZELKAudioClipLibrary::GetClip(const std::string& name) const {
  const auto row = std::ranges::find(Clips, name, &ZELKSoundClip::Name);
  return row == Clips.end() ? AudioClip() : row->Clip;
}

}  // namespace glimmora
