/*
 * Moves one fraction between 0 and 1 and reports it through `OnUpdateProgress`. The public calls
 * end in `Move` or `Arrive`, and a `Way` supplies the ends, states and events, so both directions
 * share one path. `Move` starts the `Run` routine, which steps the fraction each frame until
 * `Arrive` sets the resting state and announces it.
 */
#include "framework/tween/ZELKTweener.h"

#include "framework/tween/ZELKTweenDataBase.h"

namespace glimmora {

using enum ZELKTweener::ZELKTweenDirection;

// All that differs between running forward and running in reverse.
struct ZELKTweener::Way {
  float From, To;
  ZELKTweenDirection Waiting, Moving, Arrived;
  Event<> ZELKTweener::*OnLeave;
  Event<> ZELKTweener::*OnArrive;
};

const ZELKTweener::Way ZELKTweener::Forwards{
    0, 1, Zero, Forward, One, &ZELKTweener::OnTweenForwardStartFromZero, &ZELKTweener::OnTweenForwardArrivedAtOne};
const ZELKTweener::Way ZELKTweener::Backwards{
    1, 0, One, Reverse, Zero, &ZELKTweener::OnTweenReverseStartFromOne, &ZELKTweener::OnTweenReverseArrivedAtZero};

void ZELKTweener::Initialize(float startingProgress, bool force) {
  // A negative fraction marks a new tweener, so the listeners are connected on the first call
  // alone, whatever `force` says.
  if (!IsTweenerInitialized()) {
    Connect();
  } else if (!force) {
    return;
  }
  mainFraction = Clamp01(startingProgress);
  if (IsOnStart()) state = Zero;
  if (IsOnEnd()) state = One;
  if (!IsMoving()) run.Stop();
}

void ZELKTweener::Connect() {
  // Apart from the components' own subscriptions, so that an object can be posed while it is switched off.
  for (Ref<ZELKTweenDataBase> tween : Object().GetAll<ZELKTweenDataBase>())
    OnUpdateProgress.Add(tween.Get(), [tween](float progress) { tween->UpdateProgress(progress); });

  OnTweenForwardStartFromZero.Add(this, &ZELKTweener::OnForwardStart);
  OnTweenForwardArrivedAtOne.Add(this, &ZELKTweener::OnForwardEnd);
  OnTweenReverseStartFromOne.Add(this, &ZELKTweener::OnReverseStart);
  OnTweenReverseArrivedAtZero.Add(this, &ZELKTweener::OnReverseEnd);
}

void ZELKTweener::TweenForward(bool directly) { Move(Forwards, directly); }
void ZELKTweener::TweenReverse(bool directly) { Move(Backwards, directly); }
void ZELKTweener::TweenToEnd(bool invokeOnForwardEnd) { Arrive(Forwards, invokeOnForwardEnd); }
void ZELKTweener::TweenToStart(bool invokeOnReverseEnd) { Arrive(Backwards, invokeOnReverseEnd); }

void ZELKTweener::TweenRestart() {
  ForceStartingProgress(0);
  TweenForward();
}

void ZELKTweener::Complete() {
  if (state == Reverse) {
    TweenToStart(false);
  } else if (state == Forward) {
    TweenToEnd(true);
  }
}

void ZELKTweener::Move(const Way& way, bool directly) {
  Initialize(way.From, false);
  // Read before the state changes: the start event belongs to a move that leaves its end, not to
  // one that turns midway.
  const bool leaves = state == way.Waiting;
  // A duration near 0 must arrive here, since `Run` divides by it.
  if (directly || Approximately(tweenDuration, 0) || state == way.Arrived) {
    if (leaves) (this->*way.OnLeave)();
    return Arrive(way, true);
  }
  if (state == None) return;

  state = way.Moving;
  if (leaves) (this->*way.OnLeave)();
  // A listener may have ended the move, or have started its run already.
  if (!IsMoving() || run.IsRunning()) return;
  run = StartRoutine(Run());
  if (run.IsRunning()) UpdateTween(mainFraction);
}

void ZELKTweener::Arrive(const Way& way, bool announce) {
  // The resting state is set before the events go out, so a listener that starts a new move does
  // so from this end.
  ForceStartingProgress(way.To);
  OnUpdateProgress(way.To);
  if (announce) (this->*way.OnArrive)();
}

Routine ZELKTweener::Run() {
  for (;;) {
    co_await NextFrame();
    // Looked up again each frame, so a call for the other direction turns this same run from its
    // present fraction.
    const Way& way = state == Forward ? Forwards : Backwards;
    if (!Approximately(Time::Delta(), 0)) {
      // With a duration of 0.5, a frame of 0.1 seconds adds 0.2 going forward and takes off 0.2 in
      // reverse.
      mainFraction = Clamp01(mainFraction + Time::Delta() / tweenDuration * (way.To - way.From));
      if (Approximately(mainFraction, way.To)) co_return Arrive(way, true);
    }
    UpdateTween(mainFraction);
  }
}

}  // namespace glimmora
