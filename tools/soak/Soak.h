#pragma once

#include "engine/render/DrawList.h"
#include "support/Bot.h"
#include "support/Invariants.h"
#include "support/Monkey.h"

namespace glimmora {

// How often things happened, by name.
using Tally = std::map<std::string, int64_t>;

// One game, which the monkey and the bot play by turns. The seed fixes the save, the options and all that they do.
class Soak {
 public:
  explicit Soak(uint64_t seed);

  // Throws at the first thing that is wrong.
  void Run(int64_t frames);
  const Tally& Reached() const { return reached; }
  // The frame, page and popup, and those that led there.
  std::string Whereabouts() const;

 private:
  void Launch();
  void Step();
  void Wait(float seconds);
  void NotePlace();

  void Romp(int frames);
  void Fight();
  void GoHome();
  void UncoverPage();
  bool CloseTopmost();
  bool HeadHome();
  bool TryTap(const std::string& path);

  GameRig game;
  Monkey monkey;
  Bot bot;
  std::optional<Invariants> invariants;
  DrawList drawList;
  Tally reached;
  std::string page, popup;
  std::deque<std::string> trail;
};

}  // namespace glimmora
