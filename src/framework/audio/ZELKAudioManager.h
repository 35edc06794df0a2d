#pragma once

#include "engine/services/AudioSource.h"
#include "framework/core/ZELKSingleton.h"

namespace glimmora {

class ZELKAudioPlayer;

namespace ZELKVolume {

// In decibels: 1 is 0 dB and 0 is the mixer's silence.
float Slider2MixerVolume(float sliderValue);

}  // namespace ZELKVolume

// Looping music and one-shot effects, each under a volume of its own.
class ZELKAudioManager : public ZELKSingleton<ZELKAudioManager> {
 public:
  // The mixer's parameters, and the store's keys for the sliders that set them.
  static constexpr const char* BGMVolume = "BGMVolume";
  static constexpr const char* SFXVolume = "SFXVolume";
  static constexpr const char* BGMSliderKey = "bgmSliderValue";
  static constexpr const char* SFXSliderKey = "sfxSliderValue";

  AudioMixer Master;
  // The manager puts each under its volume when it wakes.
  Ref<AudioSource> BGMSource, BGMTransition, SFXSource;

  // Applies the stored sliders.
  void Initialize();
  void SetBGMVolume(float sliderValue);
  void SetSFXVolume(float sliderValue);

  // Music that is already playing goes on; any other cancels a pending transition.
  void PlayBGM(const AudioClip& clip);
  // Stops the music, plays the transition once, and starts the next music after `delay` seconds of game time.
  void PlayBGMTransition(const AudioClip& transitionClip, float delay, const AudioClip& nextClip);
  void StopBGM();

  void PlaySFX(const AudioClip& clip);
  // By its name in the player's library.
  void PlaySFX(const std::string& name);

 private:
  void Wake() override;
  void Start() override { Initialize(); }
  void OnDestroy() override;

  bool IsPlayingBGM(const AudioClip& clip) const { return BGMSource->IsPlaying() && BGMSource->Clip == clip; }
  Routine PlayBGMAfter(float delay, AudioClip clip);

  Ref<ZELKAudioPlayer> Player;
  // Runs while a delayed start of music is pending.
  RoutineHandle onBGMTransition;
};

}  // namespace glimmora
