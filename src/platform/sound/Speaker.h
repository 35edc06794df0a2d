#pragma once

#include <SDL_mixer.h>

#include <optional>

#include "platform/Sdl.h"
#include "platform/sound/Mixer.h"

namespace glimmora {

class SoundOutput : public Audio {
 public:
  // A frame's share of the work that would otherwise stall the first playing of a sound.
  virtual void WorkAhead() {}
};

// The sound device. The loop is streamed from its file; other sounds are decoded whole, one a frame until all are.
class Speaker : public SoundOutput {
 public:
  // Throws SdlError when there is no device.
  Speaker();
  ~Speaker() override;

  Voice Play(const AudioClip& clip, const std::string& group, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override { return voice == musicVoice || mixer.IsPlaying(voice); }
  void SetGain(const std::string& group, float gain) override { mixer.SetGain(group, gain); }
  void WorkAhead() override;

  // Throws AssetError for a broken file.
  const Recording& Decode(const AudioClip& clip);

 private:
  SdlSubsystem audio{SDL_INIT_AUDIO, "No sound device"};
  std::map<std::string, Recording> recordings;
  std::optional<std::vector<std::string>> undecoded;
  Mixer mixer;
  Owned<Mix_Music, Mix_FreeMusic> music;
  Voice lastVoice = 0, musicVoice = 0;
};

// The speaker or, without a sound device, a silent stand-in.
std::unique_ptr<SoundOutput> OpenAudio();

}  // namespace glimmora
