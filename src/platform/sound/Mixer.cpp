/*
 * Adds the playing sounds to a buffer that already holds the music, then limits the sum in place.
 * One mutex guards voices, gains and the music group, as they may change while the audio thread
 * mixes. A sound that reaches its end is removed by the mix itself.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace glimmora {
namespace {

constexpr size_t MostVoices = 32;
constexpr float Ceiling = 0.95f;
constexpr float LimiterReleaseSeconds = 0.15f;

}  // namespace

void Mixer::Start(Audio::Voice voice, const Recording& recording, const std::string& group, int64_t frame) {
  const std::scoped_lock lock(mutex);
  const auto isTwin = [&](const Playing& other) { return other.Sound == &recording && other.StartFrame == frame; };
  // The twin's voice is not listed, so it never counts as playing and stopping it does nothing.
  if (std::ranges::any_of(playing, isTwin)) return;
  // New sounds join at the back, so the one started earliest gives way.
  if (playing.size() == MostVoices) playing.erase(playing.begin());
  playing.push_back({voice, &recording, group, frame});
}

void Mixer::Stop(Audio::Voice voice) {
  const std::scoped_lock lock(mutex);
  std::erase_if(playing, [voice](const Playing& sound) { return sound.Voice == voice; });
}

bool Mixer::IsPlaying(Audio::Voice voice) const {
  const std::scoped_lock lock(mutex);
  return std::ranges::count(playing, voice, &Playing::Voice) > 0;
}

void Mixer::SetGain(const std::string& group, float gain) {
  const std::scoped_lock lock(mutex);
  gains[group] = gain;
}

void Mixer::SetMusicGroup(const std::string& group) {
  const std::scoped_lock lock(mutex);
  musicGroup = group;
}

// Takes no lock: the caller holds the mutex, which a thread cannot lock twice.
float Mixer::GainOf(const std::string& group) const {
  const auto found = gains.find(group);
  return found == gains.end() ? 1 : found->second;
}

void Mixer::Mix(std::span<float> stereo) {
  const std::scoped_lock lock(mutex);
  const float musicGain = GainOf(musicGroup);
  for (float& sample : stereo) sample *= musicGain;

  for (Playing& sound : playing) {
    const auto& [channels, samples] = *sound.Sound;
    const float gain = GainOf(sound.Group) / 32768;
    for (size_t i = 0; i < stereo.size() && sound.Position < samples.size(); i += 2, sound.Position += channels) {
      stereo[i] += gain * samples[sound.Position];
      // For mono this is the same sample again, for stereo the one after it.
      stereo[i + 1] += gain * samples[sound.Position + channels - 1];
    }
  }
  std::erase_if(playing, [](const Playing& sound) { return sound.Position >= sound.Sound->Samples.size(); });
  Limit(stereo);
}

// Turns down at once for a peak, and back up slowly.
void Mixer::Limit(std::span<float> stereo) {
  for (size_t i = 0; i < stereo.size(); i += 2) {
    const float peak = std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), Ceiling});
    // A peak of 1.9 halves the gain at once. Afterwards each frame closes 1/6615 of the gap to
    // full gain.
    limiterGain = std::min(limiterGain + (1 - limiterGain) / (LimiterReleaseSeconds * Rate), Ceiling / peak);
    stereo[i] *= limiterGain;
    stereo[i + 1] *= limiterGain;
  }
}

}  // namespace glimmora
