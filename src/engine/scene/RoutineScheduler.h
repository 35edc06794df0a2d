#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace glimmora {

class Component;

// One started routine, with the routines that it awaits.
struct RoutineRun {
  Routine Outermost;
  Routine::Frame Innermost;
  Ref<Component> Owner;
  int OwnerEpoch = 0;
  Wait Waiting;
  bool Ended = false;

  bool IsAlive() const;
};

// Stopping a routine only marks it. Its frames are freed between frames, when none of them can be on the stack.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void Resume(bool atEndOfFrame);
  void Sweep();

 private:
  std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace glimmora
