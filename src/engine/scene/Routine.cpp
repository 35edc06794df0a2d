/*
 * Links nested routines into one run. Awaiting a routine hands it the run and records the caller;
 * finishing it resumes that caller, and a wait leaves its frame and conditions in the run for the
 * scheduler.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

namespace glimmora {
namespace {

std::coroutine_handle<> UnlessStopped(Routine::Frame next) {
  if (next.promise().Run->IsAlive()) return next;
  // The stopped frame stays suspended, and control returns to whoever resumed the run.
  return std::noop_coroutine();
}

}  // namespace

Routine::~Routine() {
  if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  frame.promise().Run = caller.promise().Run;
  frame.promise().Caller = caller;
  return UnlessStopped(frame);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
  if (const Frame caller = finished.promise().Caller) return UnlessStopped(caller);
  // A routine without a caller is the outermost one, so the whole run ends with it.
  finished.promise().Run->Ended = true;
  return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
  const auto live = run.lock();
  return live && live->IsAlive();
}

void RoutineHandle::Stop() {
  if (const auto live = run.lock()) live->Ended = true;
}

void Wait::await_suspend(Routine::Frame waiting) const {
  waiting.promise().Run->Innermost = waiting;
  waiting.promise().Run->Waiting = *this;
}

Wait NextFrame() { return {.Frame = Time::Frame() + 1}; }
// The frame condition makes even Seconds(0) wait for the next frame.
Wait Seconds(float seconds) { return {.Frame = Time::Frame() + 1, .GameTime = Time::Now() + seconds}; }
Wait RealSeconds(float seconds) { return {.Frame = Time::Frame() + 1, .RealTime = Time::RealNow() + seconds}; }
Wait EndOfFrame() { return {.AtEndOfFrame = true}; }

Routine detail::Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Routine detail::Over(float duration, std::function<void(float)> step) {
  for (float t = 0; t < 1;) {
    // With a duration of 0.25 and frames of 0.1, the steps get 0.4, 0.8 and 1; a zero duration
    // gives a single step at 1.
    t = duration > 0 ? std::min(t + Time::Delta() / duration, 1.0f) : 1;
    step(t);
    co_await NextFrame();
  }
}

}  // namespace glimmora
