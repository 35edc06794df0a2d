#pragma once

#include "engine/scene/World.h"
#include "support/Fakes.h"

namespace glimmora {

// What the rig throws when the game does not do what it was driven to. It fails a test and stops a tool.
struct RigFailure : std::runtime_error {
  using runtime_error::runtime_error;
};

struct RigOptions {
  uint64_t Seed = 1;
  Vec2 ScreenSize{480, 960};
  // What an earlier run left in the store.
  Store::Values Saved;
  // Real back ends in place of the fakes, for tools.
  Pictures* RealPictures = nullptr;
  Store* RealStore = nullptr;
  Audio* RealAudio = nullptr;
};

// A headless world on fake services and a fixed clock, driven as a player would drive it.
// Any logged error that was not announced with `ExpectError` fails the frame that logged it.
class Rig {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;

  explicit Rig(const RigOptions& options = {});
  ~Rig();

  FakeAssets Assets;
  FakeStore Store;
  FakeClock Clock;
  FakeHttp Http;
  FakeAudio Audio;
  FakePictures Pictures;
  FakeDevice Device;
  glimmora::World World;
  // Where a tool draws.
  std::function<void()> AfterFrame;

  // Builds objects as a scene would, and runs their first frame.
  Node Build(const Template& build);

  void StepFrame(double seconds);
  void Step(int frames = 1);
  void Wait(double seconds) { Step(RoundTo(seconds / FrameSeconds)); }
  void StepUntil(const std::function<bool()>& condition, const std::string& what = "a condition",
                 double mostSeconds = 30);

  // Objects are named by a path such as "QUIT/Resume": each name lies somewhere below the one before it.
  // Only objects that are active in the scene are found; of several, the first.
  Node TryFind(const std::string& path) const;
  Node Find(const std::string& path) const;
  bool IsShown(const std::string& path) const { return bool(TryFind(path)); }
  // The text of the first label at or below an object.
  std::string TextOf(const std::string& path) const;
  // The first component of a class anywhere, active or not.
  template <class T>
  T& The() const {
    const auto all = World.Root()->GetAllInChildren<T>();
    if (all.empty()) throw RigFailure(std::string("No component is a ") + typeid(T).name());
    return *all.front();
  }

  // Whether a tap on the middle of the object would reach it.
  bool CanTap(Node object) const;
  // These fail if the object is covered or off screen.
  void Tap(const std::string& path) { Tap(Find(path)); }
  void Tap(Node object);
  void TapAt(Vec2 point);
  // Presses at the first screen point, moves through the others and releases.
  void Drag(const std::vector<Vec2>& points, int framesPerLeg = 6);
  // From the middle of an object, by a distance in canvas units.
  void Drag(const std::string& path, Vec2 distance);
  // Turns the wheel over the list that holds the object until it can be tapped.
  void ScrollTo(const std::string& path);
  void PressBack();

  // Allows errors that contain the text.
  void ExpectError(const std::string& text) { expectedErrors.push_back(text); }
  // How many messages of any level contained the text.
  int CountLogged(const std::string& text) const;
  const std::vector<std::string>& Logged() const { return log; }

 private:
  std::vector<std::string> log, expectedErrors, unexpectedErrors;
};

}  // namespace glimmora
