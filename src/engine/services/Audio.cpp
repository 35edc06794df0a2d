/*
 * Checks a clip's file on construction, so that a missing sound shows before it is played.
 */
#include "engine/services/Audio.h"

#include "engine/services/Assets.h"

namespace glimmora {

AudioClip::AudioClip(std::string name) : name(std::move(name)) {
  if (!Assets::Get().Exists(Path())) throw AssetError("Missing asset " + Path());
}

}  // namespace glimmora
