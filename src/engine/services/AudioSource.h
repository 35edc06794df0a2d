#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/services/Audio.h"

namespace glimmora {

// Named volume parameters in decibels, each ruling the sources of that name.
class AudioMixer {
 public:
  static constexpr float Silence = -80;

  void SetVolume(const std::string& parameter, float decibels);
  float GetVolume(const std::string& parameter) const;

 private:
  std::map<std::string, float> volumes;
};

class AudioSource : public Component {
 public:
  std::string VolumeParameter;
  AudioClip Clip;
  bool Loop = false;

  // Plays `Clip` from its start, in place of what the source was playing.
  void Play();
  // Mixes a clip in with whatever else plays. An empty clip plays nothing.
  void PlayOneShot(const AudioClip& clip);
  void Stop();
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }
  void AddVoice(const AudioClip& clip, bool loop);

  std::vector<Audio::Voice> voices;
};

}  // namespace glimmora
