/*
 * Drives one game from its launch through rounds of random taps and bot-played battles, checking
 * the invariants after each frame. Run returns to the main page before every round and once more
 * at the end, since the stricter checks need the game at rest. Once launched, whatever passes time
 * goes through Step, which also keeps page and popup current; the loops that wait for a page rely
 * on that. A failed check or a missed deadline throws out of Run, and Whereabouts then still tells
 * where the game was.
 */
#include "Soak.h"

#include "battle/BattleManager.h"
#include "engine/services/Input.h"
#include "engine/ui/Pointer.h"
#include "framework/ads/AdSystem.h"
#include "framework/core/Format.h"
#include "game/common/BlackBoard.h"
#include "support/RandomSave.h"

namespace glimmora {
namespace {

// Game seconds without an accepted move, and on the way to the main page.
constexpr double MostSecondsPerMove = 90, MostSecondsToHome = 300;

RigOptions OptionsOf(uint64_t seed) {
  // Seeds such as 7 and 14 start with nothing saved; the others get a save drawn from the seed
  // itself, so a repeat begins alike.
  const bool isFirstLaunch = seed % 7 == 0;
  return {.Seed = seed, .Saved = isFirstLaunch ? Store::Values() : RandomSave(seed)};
}

}  // namespace

// The inverted seed gives the monkey other random numbers than the game gets, yet still fixed by
// the one seed.
Soak::Soak(uint64_t seed) : game(OptionsOf(seed)), monkey(game, ~seed) {}

void Soak::Run(int64_t frames) {
  Launch();
  // Looked at only between rounds, so a run goes on past the limit until its last round is over.
  while (Time::Frame() < frames) {
    GoHome();
    const char* const starts[] = {"Play", "Play", "ShopTab", "DeckTab", "DeckTab", "Settings"};
    TryTap(starts[monkey.Range(0, std::ssize(starts))]);
    Wait(0.5f);
    for (int rounds = monkey.Range(1, 5); rounds > 0; --rounds) {
      if (page == "BATTLE" || page == "BRIDGE") Fight();
      Romp(monkey.Range(100, 1200));
    }
  }
  GoHome();
  invariants->CheckSave();
  reached["frames"] = Time::Frame();
}

void Soak::Launch() {
  monkey.ChangeScreen();
  game.Device.SystemLanguage = monkey.Chance(0.5f) ? "ko" : "en";
  // The upper bound is left out, as the index into starts also needs, so the offsets run from -12
  // to 14 hours.
  game.Clock.Offset = std::chrono::hours(monkey.Range(-12, 15));
  if (monkey.Chance(0.3f)) game.Http.Reply = R"({"datetime":"2024-12-31T23:58:00.000000+00:00"})";
  game.Launch({.PlaceholderAds = monkey.Chance(0.6f), .DebugPanel = monkey.Chance(0.2f)});
  game.StepUntil([this] { return game.Page() == "MAIN"; }, "the main page");
  // Step uses the invariants without asking whether they exist, so it must not be called before
  // this; the wait above steps the game directly.
  invariants.emplace(game);
  AdSystem::OnClose.Add([this](bool granted) { ++reached[granted ? "ad watched" : "ad skipped or missing"]; });
}

void Soak::Step() {
  game.StepFrame(monkey.FrameSeconds());
  // Comes before the check, so that a failure is reported with the place it happened in.
  NotePlace();
  invariants->Check();
  // The fakes' own records would look like a leak.
  game.Store.Commits.clear();
  game.Audio.Played.clear();
  if (monkey.Chance(1 / 60.0f)) {
    DrawFrame(drawList);
    Invariants::Check(drawList);
    ++reached["frames drawn"];
  }
}

void Soak::Wait(float seconds) {
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) Step();
}

void Soak::NotePlace() {
  // Here last is page or popup itself, so the trail entry already shows the new value. When both
  // change in one frame, two entries are made, the first with the new page and the old popup. An
  // empty name enters the trail but is not counted.
  const auto note = [this](const char* kind, std::string& last, std::string now) {
    if (now == last) return;
    last = std::move(now);
    if (!last.empty()) ++reached[kind + last];
    trail.push_back(Format("{0}/{1}@{2}", page, popup, Time::Frame()));
    if (trail.size() > 8) trail.pop_front();
  };
  note("page ", page, game.Page());
  note("popup ", popup, game.Popup());
}

std::string Soak::Whereabouts() const {
  std::string text = Format("frame {0}, after", Time::Frame());
  for (const std::string& place : trail) text += " " + place;
  return text;
}

void Soak::Romp(int frames) {
  for (; frames > 0; --frames) {
    monkey.Act();
    Step();
  }
  // The extra step lets the game see the finger leave before anyone else touches the screen.
  monkey.Lift();
  Step();
}

// The bot plays to the end, in some battles with the monkey at its elbow.
void Soak::Fight() {
  const float meddling = monkey.Chance(0.5f) ? 0 : 0.002f;
  UncoverPage();
  double lastMove = Time::RealNow();
  int turn = -1;
  while (page == "BATTLE" || page == "BRIDGE") {
    bot.Act();
    Step();
    if (monkey.Chance(meddling)) {
      bot.Lift();
      Romp(monkey.Range(1, 120));
      UncoverPage();
    }
    // With turn starting at -1, the first pass counts as a move and starts the clock afresh. Time
    // spent in a romp counts towards the limit too.
    const int turnBefore = std::exchange(turn, BattleManager::Instance->TurnIndex);
    if (turn != turnBefore) lastMove = Time::RealNow();
    if (Time::RealNow() > lastMove + MostSecondsPerMove) throw RigFailure("The battle takes no move");
  }
  bot.Lift();
  if (page != "MAIN") ++reached["battles played out"];
}

void Soak::GoHome() {
  const double deadline = Time::RealNow() + MostSecondsToHome;
  // Once is not enough: something that the monkey set off may still be on its way.
  for (int calm = 0; calm < 3; Wait(0.4f)) {
    if (Time::RealNow() > deadline) throw RigFailure("The lobby cannot be reached");
    UncoverPage();
    calm = HeadHome() ? 0 : calm + 1;
  }
  invariants->CheckAtRest();
}

void Soak::UncoverPage() {
  // The monkey's last touches may still be queued.
  Wait(0.1f);
  for (int closed = 0; CloseTopmost(); Wait(0.4f)) {
    // Bounds the loop, because CloseTopmost also reports true after a back key that closed
    // nothing.
    if (++closed == 20) throw RigFailure("What lies over the page cannot be closed");
  }
}

// Returns whether there was anything to close.
bool Soak::CloseTopmost() {
  for (const std::string window : {"Lobby", "Battle", "Result"}) {
    if (game.IsShown("DebugPanel/" + window + "Window") && TryTap("DebugPanel/Fold" + window)) return true;
  }
  if (TryTap("AdCanvas/Close")) return true;
  if (popup.empty() && !BlackBoard::IsPaused) return false;
  Input::ReleaseBackKey();
  return true;
}

// Takes one step, and returns whether any was left to take.
bool Soak::HeadHome() {
  if (page == "MAIN" && game.CanTap(game.TryFind("Play"))) return false;
  if (page == "GACHA") Input::ReleaseBackKey();
  if (page == "BATTLE") {
    // The wait gives the pause window time to appear before its Home button is looked for below.
    Input::ReleaseBackKey();
    Wait(0.1f);
  }
  for (const char* way : {"PauseWindow/Home", "ClearPage/Home", "FailedPage/Home", "ClearPage/OpenChest",
                          "ClearPage/Card1/Faces", "MainTab"}) {
    if (TryTap(way)) break;
  }
  // True even if no tap landed, so that GoHome keeps trying until its deadline.
  return true;
}

bool Soak::TryTap(const std::string& path) {
  const Node object = game.TryFind(path);
  if (!game.CanTap(object)) return false;
  Input::Press(ui::ScreenPointOf(*object));
  Input::Release(ui::ScreenPointOf(*object));
  return true;
}

}  // namespace glimmora
