#include "framework/audio/ZELKAudioPlayer.h"

#include "framework/audio/ZELKAudioManager.h"
#include "framework/save/JsonTable.h"

namespace glimmora {

void ZELKAudioPlayer::Wake() {
  audioManager = Object().Get<ZELKAudioManager>();
  if (!ClipLibrary) ClipLibrary = ReadTable<ZELKAudioClipLibrary>("tables/GlimmoraAudioClipLibrary.json");
}

void ZELKAudioPlayer::PlaySFX(const std::string& name) { audioManager->PlaySFX(ClipLibrary.value().GetClip(name)); }

}  // namespace glimmora
