#include "Figures.h"

#include <unistd.h>

#include "DamagedSave.h"
#include "Hardware.h"
#include "Memory.h"
#include "Plays.h"
#include "engine/services/Log.h"
#include "framework/ui/ZELKPageController.h"
#include "platform/Application.h"
#include "support/RandomSave.h"

namespace glimmora::figures {
namespace {

// The game's own work is timed by its thread's clock, so that other programs on the machine do not count.
constexpr clockid_t Processor = CLOCK_THREAD_CPUTIME_ID, Wall = CLOCK_BOOTTIME;

double Now(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

double SecondsOf(clockid_t clock, const std::function<void()>& work) {
  const double began = Now(clock);
  work();
  return Now(clock) - began;
}

double Percentile(std::vector<double> samples, size_t percent) {
  std::ranges::sort(samples);
  return samples.at(samples.size() * percent / 100);
}

// On the wall clock.
double ProcessStart() {
  constexpr int StartField = 22;
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 0; i < StartField; ++i) stat >> field;
  return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Runs a program of this build's and reads the number that it prints.
double NumberFrom(const std::string& program, const std::string& argument = "") {
  setenv("BENCH_PROGRAM", std::filesystem::read_symlink("/proc/self/exe").replace_filename(program).c_str(), true);
  setenv("BENCH_ARGUMENT", argument.c_str(), true);
  const Owned<FILE, pclose> output(popen(R"("$BENCH_PROGRAM" $BENCH_ARGUMENT)", "r"));
  double number = 0;
  if (!output || std::fscanf(output.get(), "%lf", &number) != 1) throw std::runtime_error("Nothing from " + program);
  return number;
}

double EmptyWindowMegabytes() { return NumberFrom("empty_window"); }

void Write(const std::filesystem::path& folder, const Store::Values& save) {
  SqliteStore store(folder);
  for (const auto& [key, value] : save) {
    std::visit(
        [&](const auto& held) {
          using Held = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<Held, std::string>) {
            store.SetString(key, held);
          } else if constexpr (std::is_same_v<Held, double>) {
            store.SetFloat(key, static_cast<float>(held));
          } else if constexpr (std::is_same_v<Held, int64_t>) {
            store.SetInt(key, static_cast<int>(held));
          }
        },
        value);
  }
  if (!store.Commit()) throw std::runtime_error("Cannot write the save");
}

// In another process, since a process plays one game, and on a copy, since the start mends what it finds.
double StartSecondsOn(const std::filesystem::path& save) {
  const TemporaryFolder copy;
  std::filesystem::copy(save, copy.Path, std::filesystem::copy_options::recursive);
  return NumberFrom("bench", "start_s " + copy.Path.string());
}

// The game at its main page, on the real back ends.
struct RealGame {
  // Drawing without a graphics card is slow, so long plays leave most frames out.
  RealGame(int composeEvery, int presentEvery) {
    Game.AfterFrame = [=, this] {
      if (Time::Frame() % composeEvery == 0) Machine.Renderer.Compose();
      if (Time::Frame() % presentEvery == 0) Machine.Present();
      Machine.Speaker.WorkAhead();
      MostBatches = std::max(MostBatches, Machine.Renderer.LastFrame().Batches.size());
    };
  }

  Hardware Machine;
  SkillRig Game{Machine.Options()};
  size_t MostBatches = 0;
};

// `measure` is given the frame's logic and draw list to run.
std::vector<double> SampleHeaviestMoment(
    const std::function<double(const std::function<void()>& compose, Hardware& machine)>& measure) {
  constexpr int Rounds = 5;
  RealGame real(1, 30);
  const auto compose = [&] {
    real.Game.World.Step(Rig::FrameSeconds);
    real.Machine.Renderer.Compose();
  };
  // A first round rasterises the moment's pictures at their sizes, which is the atlas's work and not the frame's.
  PlayHeaviestMoment(real.Game, compose);
  std::vector<double> samples;
  for (int round = 0; round < Rounds; ++round) {
    PlayHeaviestMoment(real.Game, [&] { samples.push_back(measure(compose, real.Machine)); });
  }
  return samples;
}

class QuitAtFirstPage : public Component {
 public:
  // On the wall clock.
  double DrawnAt = 0;

  // Hooks run before their frame is drawn, so this waits for the next.
  void Start() override { StartRoutine(Watch()); }

 private:
  Routine Watch() {
    co_await Until([] { return bool(ZELKPageController::GetCurrentPage()); });
    co_await NextFrame();
    DrawnAt = Now(Wall);
    Device::Get().Quit();
  }
};

// The median start on the damaged save over that on the sound one.
double StartOver(const std::filesystem::path& sound, const std::filesystem::path& damaged) {
  constexpr int Rounds = 7;
  std::vector<double> soundStarts, damagedStarts;
  for (int round = 0; round < Rounds; ++round) {
    soundStarts.push_back(StartSecondsOn(sound));
    damagedStarts.push_back(StartSecondsOn(damaged));
  }
  return Percentile(damagedStarts, 50) / Percentile(soundStarts, 50);
}

}  // namespace

double FrameCpuP99Ms() {
  const auto milliseconds = [](const auto& compose, Hardware& machine) {
    const double seconds = SecondsOf(Processor, compose);
    machine.Present();
    return 1000 * seconds;
  };
  return Percentile(SampleHeaviestMoment(milliseconds), 99);
}

double FrameBatchesMax() {
  RealGame real(1, 600);
  TourTheGame(real.Game);
  return static_cast<double>(real.MostBatches);
}

double FrameVsFloor() {
  const auto ratio = [](const auto& compose, Hardware& machine) {
    const auto present = [&] { machine.Present(); };
    const double composing = SecondsOf(Wall, compose);
    const double whole = composing + SecondsOf(Wall, present);
    return whole / SecondsOf(Wall, present);
  };
  return Percentile(SampleHeaviestMoment(ratio), 50);
}

double StartSeconds() {
  const TemporaryFolder save;
  return StartSeconds(save.Path);
}

double StartSeconds(const std::filesystem::path& save) {
  Log::SetSink([](Log::ELevel, const std::string&) {});
  Application application({.SaveDir = save, .WindowSize = WindowSize});
  StartGame({.TimeUrl = RefusingUrl});
  const auto& watcher = World::Current().Root()->Add<QuitAtFirstPage>();
  application.Run("Glimmora", Sprite("app/icon"));
  return watcher.DrawnAt - ProcessStart();
}

double StartDamagedOverSound() {
  const Store::Values played = RandomSave(11);
  const TemporaryFolder sound, damaged;
  Write(sound.Path, played);
  Write(damaged.Path, Damaged(played));
  return StartOver(sound.Path, damaged.Path);
}

double StartMalformedOverSound() {
  const Store::Values played = RandomSave(11);
  const TemporaryFolder sound, malformed;
  Write(sound.Path, played);
  Write(malformed.Path, played);
  GarbleKeyIndex(malformed.Path);
  return StartOver(sound.Path, malformed.Path);
}

double RssOverEmptyMb() {
  const double empty = EmptyWindowMegabytes();
  RealGame real(1, 20);
  TourTheGame(real.Game);
  return PeakMegabytes() - empty;
}

double RssGrowthMb() {
  RealGame real(20, 1000);
  for (int battle = 1; battle <= 20; ++battle) PlayNextStage(real.Game);
  const double early = ResidentMegabytes();
  for (int battle = 21; battle <= 200; ++battle) PlayNextStage(real.Game);
  return ResidentMegabytes() - early;
}

double HeadlessSpeed() {
  BattleRig game;
  const double began = Time::RealNow();
  const double seconds = SecondsOf(Processor, [&] {
    for (int stage = 1; stage <= 20; ++stage) {
      game.SetCatLevels(stage);
      game.OpenBattle(stage);
      game.Bot.PlayBattle(game);
    }
  });
  return (Time::RealNow() - began) / seconds;
}

}  // namespace glimmora::figures
