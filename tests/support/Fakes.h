#pragma once

#include <map>
#include <set>

#include "engine/services/Assets.h"
#include "engine/services/Audio.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/Http.h"
#include "engine/services/Pictures.h"
#include "engine/services/Store.h"

namespace glimmora {

// The real assets, of which a test can replace some.
class FakeAssets : public Assets {
 public:
  FakeAssets() : Assets(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets") {}

  std::map<std::string, std::string> Replaced;

  bool Exists(const std::string& path) const override { return Replaced.contains(path) || Assets::Exists(path); }
  std::string Read(const std::string& path) const override {
    return Replaced.contains(path) ? Replaced.at(path) : Assets::Read(path);
  }
};

class FakeStore : public Store {
 public:
  using Store::Store;

  // The writes of each frame that wrote something.
  std::vector<Values> Commits;
  // While set, commits store nothing and say so.
  ETrouble Failing = ETrouble::None;

 private:
  ETrouble Write(const Values& changes, bool) override {
    if (Failing == ETrouble::None) Commits.push_back(changes);
    return Failing;
  }
};

// Runs with the rig's frames.
class FakeClock : public Clock {
 public:
  UtcTime Now = std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + std::chrono::hours(12);
  std::chrono::seconds Offset{0};

  UtcTime UtcNow() const override { return Now; }
  std::chrono::seconds UtcOffset(UtcTime) const override { return Offset; }
};

// Answers at once with `Reply`, by default a network error, unless it is told to hold its answers.
class FakeHttp : public Http {
 public:
  HttpReply Reply;
  bool Hold = false;
  std::vector<std::string> Requested;

  std::future<HttpReply> Fetch(const std::string& url) override;
  void AnswerAll();

 private:
  std::vector<std::promise<HttpReply>> waiting;
};

// A log of what was played. Loops play until stopped; other sounds are over at once.
class FakeAudio : public Audio {
 public:
  std::vector<std::string> Played;
  // The name of the clip that loops now, if any.
  std::string Music;
  std::map<std::string, float> Gains;

  int Count(const std::string& clip) const { return static_cast<int>(std::ranges::count(Played, clip)); }

  Voice Play(const AudioClip& clip, const std::string& group, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override { return voice == looping; }
  void SetGain(const std::string& group, float gain) override { Gains[group] = gain; }

 private:
  Voice last = 0, looping = 0;
};

// One page, and letters of about the real font's width.
class FakePictures : public Pictures {
 public:
  AtlasRegion Picture(Sprite, float, ESpriteVariant) override { return Blank(); }
  AtlasRegion Blank() override { return {0, {{0, 0}, {1, 1}}}; }
  Glyph Letter(const std::string& font, char32_t character, int pixelSize, int) override {
    return {Blank(), {{0, 0}, Vec2(Advance(font, character), 0.7f) * static_cast<float>(pixelSize)}};
  }
  float Advance(const std::string&, char32_t character) override { return character < 0x80 ? 0.5f : 0.85f; }
};

class FakeDevice : public Device {
 public:
  Vec2 Size{480, 960};
  // Unsafe pixels.
  float TopInset = 0, BottomInset = 0;
  std::string SystemLanguage = "en";
  bool Online = true;
  bool HasQuit = false;

  Vec2 ScreenSize() const override { return Size; }
  Rect SafeArea() const override { return {{0, BottomInset}, {Size.x, Size.y - TopInset}}; }
  std::string Language() const override { return SystemLanguage; }
  bool IsOnline() const override { return Online; }
  void SetFrameRate(int) override {}
  void SetTyping(bool) override {}
  void ReclaimMemory() override {}
  void Quit() override { HasQuit = true; }
};

}  // namespace glimmora
