#pragma once

#include "scenes/Game.h"
#include "support/Rig.h"

namespace glimmora {

// The real game on the rig. There can be one in a process.
class GameRig : public Rig {
 public:
  explicit GameRig(const RigOptions& options = {});

  // Starts the game and leaves it at its loading screen.
  void Launch(const GameOptions& options = {});
  // As far as the main page, for a player who has seen the tutorial.
  void Boot(const GameOptions& options = {});

  // Names; empty for none.
  std::string Page() const;
  std::string Popup() const;

  // These wait until the page or popup is there and takes taps.
  void AwaitPage(const std::string& name, double mostSeconds = 30);
  void AwaitPopup(const std::string& name);
  // Waits until the object is shown, uncovered and at rest, then taps it.
  void TapWhenReady(const std::string& path);
};

// Plays in another process, as a run of the game before this one, and returns what that left in the store.
// Call it before this process has a rig. Only an exception in `play` fails the test; expectations there are lost.
Store::Values EarlierRun(const std::function<void(GameRig&)>& play, const RigOptions& options = {});
// The same, killed at the end of the last frame that `play` stepped: the store holds what had been committed by then,
// and whatever `play` itself writes to it after that frame, as notes for the test.
Store::Values KilledRun(const std::function<void(GameRig&)>& play, const RigOptions& options = {});

}  // namespace glimmora
