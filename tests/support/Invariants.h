#pragma once

#include "support/GameRig.h"

namespace glimmora {

class CurrencyDisplay;
struct DrawList;

// What holds in a running game whatever the player does. Each check throws RigFailure.
class Invariants {
 public:
  explicit Invariants(GameRig& game);

  // After every frame.
  void Check();
  // On the main page, once nothing has been touched for a while.
  void CheckAtRest();
  // At the very end, as it loads the save again.
  void CheckSave();
  static void Check(const DrawList& list);

 private:
  // Fails when a condition that should pass by itself has held for too long, in game time.
  struct Patience {
    const char* Complaint;
    float MostSeconds;
    float Waited = 0;

    void WaitWhile(bool condition);
  };

  struct Counter {
    std::string Key;
    Ref<CurrencyDisplay> Display;
    int Stored = 0;
    Patience Settling{"A counter has settled on another amount than the stored one", 8};
  };

  struct Footprint {
    size_t Objects, HeapBytes;
  };

  void CheckCounter(Counter& counter);
  void CheckProgress();

  GameRig& game;
  std::array<Counter, 2> counters;
  Patience turn{"The battle gives the player no turn", 60};
  Patience bridge{"The bridge leads nowhere", 5};
  bool takesInput = false;
  std::optional<Footprint> firstFootprint;
};

}  // namespace glimmora
