/*
 * Streams one music loop through SDL_mixer and hands the other sounds to the mixer, which adds
 * them in a callback after the music. Recordings are decoded on first use or ahead of it, and kept
 * by name, since the mixer points into them. Without a device, an output that merely hands out
 * voices takes the speaker's place.
 */
#include "platform/sound/Speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "engine/services/Assets.h"
#include "engine/services/Log.h"

namespace glimmora {
namespace {

constexpr int BufferFrames = 1024;
constexpr const char* StreamedFolder = "music/";

// One-shot sounds count as over at once, while the loop counts as playing until it is stopped or
// replaced.
class Silence : public SoundOutput {
 public:
  Voice Play(const AudioClip&, const std::string&, bool loop) override {
    ++lastVoice;
    if (loop) musicVoice = lastVoice;
    return lastVoice;
  }
  void Stop(Voice voice) override {
    if (voice == musicVoice) musicVoice = 0;
  }
  bool IsPlaying(Voice voice) const override { return voice == musicVoice; }
  void SetGain(const std::string&, float) override {}

 private:
  Voice lastVoice = 0, musicVoice = 0;
};

// The system's sound libraries print a page of complaints when they find no device.
class MutedErrorStream {
 public:
  MutedErrorStream() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedErrorStream(const MutedErrorStream&) = delete;
  ~MutedErrorStream() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  // Initialised before the constructor's body runs, so it holds the real stream before that is
  // replaced.
  int original = dup(STDERR_FILENO);
};

std::span<float> AsSamples(Uint8* bytes, size_t length) {
  return {reinterpret_cast<float*>(bytes), length / sizeof(float)};
}

// The decoder gives stereo floats: four times what most of our sounds need.
Recording Compact(std::span<const float> stereo) {
  Recording recording;
  for (size_t i = 0; i < stereo.size(); i += 2) {
    // A single differing pair makes the whole recording stereo. Otherwise the left samples alone
    // are kept.
    if (stereo[i] != stereo[i + 1]) recording.Channels = 2;
  }
  const size_t stride = 2 / recording.Channels;
  recording.Samples.reserve(stereo.size() / stride);
  // A full 1.0 becomes 32768, one more than 16 bits can hold, so it has to saturate.
  for (size_t i = 0; i < stereo.size(); i += stride) recording.Samples.push_back(Saturate<int16_t>(stereo[i] * 32768));
  return recording;
}

}  // namespace

Speaker::Speaker() {
  if (Mix_OpenAudioDevice(Mixer::Rate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) != 0) {
    throw SdlError("No sound device");
  }
  const auto mix = [](void* self, Uint8* bytes, int length) {
    static_cast<Mixer*>(self)->Mix(AsSamples(bytes, length));
  };
  Mix_SetPostMix(mix, &mixer);
}

Speaker::~Speaker() {
  // The music is freed while the device is still open, and the callback is detached before the
  // mixer it points to is destroyed.
  music.reset();
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
}

Audio::Voice Speaker::Play(const AudioClip& clip, const std::string& group, bool loop) {
  const Voice voice = ++lastVoice;
  if (!loop) {
    mixer.Start(voice, Decode(clip), group, Time::Frame());
    return voice;
  }
  music.reset(Mix_LoadMUS(Assets::Get().Locate(clip.Path()).c_str()));
  mixer.SetMusicGroup(group);
  if (!music || Mix_PlayMusic(music.get(), -1) != 0) throw AssetError("Broken sound " + clip.Path());
  return musicVoice = voice;
}

void Speaker::Stop(Voice voice) {
  if (voice != musicVoice) return mixer.Stop(voice);
  music.reset();
  musicVoice = 0;
}

void Speaker::WorkAhead() {
  if (!undecoded) {
    undecoded = Assets::Get().List("audio", ".ogg");
    // Music is streamed when played, so decoding it whole would only cost time and memory.
    std::erase_if(*undecoded, [](const std::string& name) { return name.starts_with(StreamedFolder); });
  }
  if (undecoded->empty()) return;
  Decode(AudioClip(undecoded->back()));
  undecoded->pop_back();
}

// The reference stays valid as more sounds are decoded, because a map does not move its entries.
// The mixer relies on that.
const Recording& Speaker::Decode(const AudioClip& clip) {
  if (!recordings.contains(clip.Name())) {
    const Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(Assets::Get().Locate(clip.Path()).c_str()));
    if (!chunk) throw AssetError("Broken sound " + clip.Path());
    recordings[clip.Name()] = Compact(AsSamples(chunk->abuf, chunk->alen));
  }
  return recordings[clip.Name()];
}

std::unique_ptr<SoundOutput> OpenAudio() {
  try {
    // Destroyed on leaving the try block, so the error stream is back before the handler logs.
    const MutedErrorStream muted;
    return std::make_unique<Speaker>();
  } catch (const SdlError&) {
    Log::Info("No sound device; playing in silence");
    return std::make_unique<Silence>();
  }
}

}  // namespace glimmora
