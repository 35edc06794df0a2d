/*
 * Plays music on one looping source, transitions on a second and effects on a third, with the
 * first two sharing a volume parameter. Stored slider values pass through Slider2MixerVolume on
 * their way to the mixer. A delayed start of music lives in onBGMTransition until it calls
 * PlayBGM.
 */
#include "framework/audio/ZELKAudioManager.h"

#include "engine/services/Store.h"
#include "framework/audio/ZELKAudioPlayer.h"

namespace glimmora {

// A slider at 0.5 gives 20 * log10(0.5), about -6 dB, and 0.1 gives -20 dB. Values above 1 are
// held at 0 dB, and NaN fails the comparison and so gives silence.
float ZELKVolume::Slider2MixerVolume(float sliderValue) {
  // A damaged store may hold any number.
  return sliderValue > 0 ? std::clamp(20 * std::log10(sliderValue), AudioMixer::Silence, 0.0f) : AudioMixer::Silence;
}

void ZELKAudioManager::Wake() {
  SetAsSingleton(this, true);
  Player = Object().Get<ZELKAudioPlayer>();
  BGMSource->VolumeParameter = BGMTransition->VolumeParameter = BGMVolume;
  SFXSource->VolumeParameter = SFXVolume;
}

void ZELKAudioManager::OnDestroy() {
  for (const auto& source : {BGMSource, BGMTransition, SFXSource}) {
    if (source) source->Stop();
  }
}

void ZELKAudioManager::Initialize() {
  // A slider that was never stored counts as 1, full volume. The setters change the mixer only and
  // do not write to the store.
  SetBGMVolume(Store::Get().GetFloat(BGMSliderKey, 1));
  SetSFXVolume(Store::Get().GetFloat(SFXSliderKey, 1));
}

void ZELKAudioManager::SetBGMVolume(float sliderValue) {
  Master.SetVolume(BGMVolume, ZELKVolume::Slider2MixerVolume(sliderValue));
}

void ZELKAudioManager::SetSFXVolume(float sliderValue) {
  Master.SetVolume(SFXVolume, ZELKVolume::Slider2MixerVolume(sliderValue));
}

void ZELKAudioManager::PlayBGM(const AudioClip& clip) {
  if (IsPlayingBGM(clip)) return;
  onBGMTransition.Stop();
  BGMSource->Clip = clip;
  BGMSource->Loop = true;
  BGMSource->Play();
}

void ZELKAudioManager::PlayBGMTransition(const AudioClip& transitionClip, float delay, const AudioClip& nextClip) {
  if (IsPlayingBGM(nextClip)) return;
  StopBGM();
  // The transition has a source of its own, so starting the next music on BGMSource does not
  // replace it.
  BGMTransition->PlayOneShot(transitionClip);
  RestartRoutine(onBGMTransition, PlayBGMAfter(delay, nextClip));
}

// The clip is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle by the time the delay ends.
Routine ZELKAudioManager::PlayBGMAfter(float delay, AudioClip clip) {
  co_await Seconds(delay);
  PlayBGM(clip);
}

void ZELKAudioManager::StopBGM() { BGMSource->Stop(); }

void ZELKAudioManager::PlaySFX(const AudioClip& clip) { SFXSource->PlayOneShot(clip); }

void ZELKAudioManager::PlaySFX(const std::string& name) { Player->PlaySFX(name); }

}  // namespace glimmora
