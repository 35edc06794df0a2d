#pragma once

#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "engine/services/Audio.h"

namespace glimmora {

// A decoded sound at the mixer's rate.
struct Recording {
  int Channels = 1;
  std::vector<int16_t> Samples;
};

// Adds the one-shot sounds to the music, and keeps the sum from clipping. `Mix` runs on the audio thread.
class Mixer {
 public:
  static constexpr int Rate = 44100;

  // The recording must outlive the mixer. Started twice in one frame it plays once, since it would only be louder.
  void Start(Audio::Voice voice, const Recording& recording, const std::string& group, int64_t frame);
  void Stop(Audio::Voice voice);
  bool IsPlaying(Audio::Voice voice) const;
  void SetGain(const std::string& group, float gain);
  void SetMusicGroup(const std::string& group);

  // Left and right in turn; on entry it holds the music.
  void Mix(std::span<float> stereo);

 private:
  struct Playing {
    Audio::Voice Voice;
    const Recording* Sound;
    std::string Group;
    int64_t StartFrame;
    size_t Position = 0;
  };

  float GainOf(const std::string& group) const;
  void Limit(std::span<float> stereo);

  mutable std::mutex mutex;
  std::vector<Playing> playing;
  std::map<std::string, float> gains;
  std::string musicGroup;
  float limiterGain = 1;
};

}  // namespace glimmora
