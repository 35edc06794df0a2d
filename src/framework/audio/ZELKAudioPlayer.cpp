/*
 * Turns effect names into clips. A play by name goes from the manager to this player, through the
 * library, and back to the manager's overload that takes a clip; popup events enter at the same
 * PlaySFX.
 */
#include "framework/audio/ZELKAudioPlayer.h"

#include "framework/audio/ZELKAudioManager.h"
#include "framework/save/JsonTable.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

void ZELKAudioPlayer::Wake() {
  AudioManager = Object().Get<ZELKAudioManager>();
  if (!ClipLibrary) ClipLibrary = ReadTable<ZELKAudioClipLibrary>("tables/GlimmoraAudioClipLibrary.json");
  ZELKPopupBase::PlayDefaultPopupInAudioClip.Add(this, [this] { PlaySFX("POPUPIN"); });
  ZELKPopupBase::PlayDefaultPopupOutAudioClip.Add(this, [this] { PlaySFX("POPUPOUT"); });
}

// Wake must have run first: it sets AudioManager, and value() throws while there is no library.
void ZELKAudioPlayer::PlaySFX(const std::string& name) { AudioManager->PlaySFX(ClipLibrary.value().GetClip(name)); }

}  // namespace glimmora
