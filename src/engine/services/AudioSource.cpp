/*
 * Turns mixer volumes into group gains and tracks the voices that each source has started, so that
 * stopping or disabling a source ends them all.
 */
#include "engine/services/AudioSource.h"

namespace glimmora {

void AudioMixer::SetVolume(const std::string& parameter, float decibels) {
  const bool audible = decibels > Silence;
  volumes[parameter] = audible ? decibels : Silence;
  // -20 decibels give a gain of 0.1. At `Silence` or below the gain is exactly 0.
  Audio::Get().SetGain(parameter, audible ? std::pow(10.0f, decibels / 20) : 0);
}

float AudioMixer::GetVolume(const std::string& parameter) const {
  const auto found = volumes.find(parameter);
  // A parameter never set reads as 0 decibels, a gain of 1.
  return found == volumes.end() ? 0 : found->second;
}

void AudioSource::Play() {
  Stop();
  AddVoice(Clip, Loop);
}

void AudioSource::PlayOneShot(const AudioClip& clip) { AddVoice(clip, false); }

void AudioSource::AddVoice(const AudioClip& clip, bool loop) {
  if (!clip) return;
  // Finished voices are dropped here, or a source that only plays one-shots would gather them
  // without end.
  std::erase_if(voices, [](Audio::Voice voice) { return !Audio::Get().IsPlaying(voice); });
  voices.push_back(Audio::Get().Play(clip, VolumeParameter, loop));
}

void AudioSource::Stop() {
  for (Audio::Voice voice : voices) Audio::Get().Stop(voice);
  voices.clear();
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(voices, [](Audio::Voice voice) { return Audio::Get().IsPlaying(voice); });
}

}  // namespace glimmora
