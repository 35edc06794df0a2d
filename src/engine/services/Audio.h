#pragma once

#include <string>

#include "engine/services/Service.h"

namespace glimmora {

// The sound "ui/click" is the file "audio/ui/click.ogg".
class AudioClip {
 public:
  AudioClip() = default;
  // Throws AssetError when there is no such sound.
  explicit AudioClip(std::string name);

  const std::string& Name() const { return name; }
  std::string Path() const { return "audio/" + name + ".ogg"; }
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;

 private:
  std::string name;
};

// The sound device. Every voice belongs to a named group, which has one volume.
class Audio : public Service<Audio> {
 public:
  // Never 0, and never used twice.
  using Voice = int;

  // One voice loops at a time: a new loop ends the last.
  virtual Voice Play(const AudioClip& clip, const std::string& group, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  // 1 leaves the group as recorded and 0 silences it, voices already playing included.
  virtual void SetGain(const std::string& group, float gain) = 0;
};

}  // namespace glimmora
