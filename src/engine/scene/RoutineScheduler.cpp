/*
 * Starts routines and resumes those whose wait is over, while ended runs keep their place until
 * Sweep.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"

namespace glimmora {

bool RoutineRun::IsAlive() const {
  const Component* owner = Owner.Get();
  // StopAllRoutines raises the owner's epoch, which ends every run started under an earlier one.
  return !Ended && owner && owner->routineEpoch == OwnerEpoch;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  // Read before the move below, which empties the routine's own handle.
  const Routine::Frame frame = routine.frame;
  const auto run = std::make_shared<RoutineRun>(std::move(routine), frame, owner, owner.routineEpoch);
  // Must be set before the first resume, because a wait writes into the run.
  frame.promise().Run = run.get();
  runs.push_back(run);
  frame.resume();
  return RoutineHandle(run);
}

void RoutineScheduler::Resume(bool atEndOfFrame) {
  // Sums of frame times fall a hair short of the round numbers that routines wait for.
  constexpr double Tolerance = 1e-5;
  // Runs started during this pass are left for a later one, and indexing stays valid when they
  // make the list grow.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    const Wait& wait = run.Waiting;
    const bool due = wait.AtEndOfFrame == atEndOfFrame && Time::Frame() >= wait.Frame &&
                     Time::Now() + Tolerance >= wait.GameTime && Time::RealNow() + Tolerance >= wait.RealTime;
    if (due && run.IsAlive()) run.Innermost.resume();
  }
}

void RoutineScheduler::Sweep() {
  std::erase_if(runs, [](const auto& run) { return !run->IsAlive(); });
}

}  // namespace glimmora
