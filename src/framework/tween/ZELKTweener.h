#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// A progress between 0 and 1 that runs either way on scaled time and drives the tween components of its object.
// A new tweener starts from the end that its first run leaves.
class ZELKTweener : public Component {
 public:
  enum class ZELKTweenDirection { None, Zero, Forward, One, Reverse };

  Event<> OnTweenForwardStartFromZero, OnTweenForwardArrivedAtOne;
  Event<> OnTweenReverseStartFromOne, OnTweenReverseArrivedAtZero;
  Event<float> OnUpdateProgress;
  // Seconds from one end to the other.
  float tweenDuration = 0;

  ZELKTweenDirection TweenDirection() const { return state; }
  bool IsTweenerInitialized() const { return mainFraction >= 0; }
  bool IsOnStart() const { return Approximately(mainFraction, 0); }
  bool IsOnEnd() const { return Approximately(mainFraction, 1); }

  void Initialize(float startingProgress, bool force);
  void ForceStartingProgress(float progress) { Initialize(progress, true); }

  // These start a run or turn the one under way. At rest on the far end, they announce the arrival again.
  void TweenForward(bool directly = false);
  void TweenReverse(bool directly = false);
  void TweenRestart();

  void TweenToEnd(bool invokeOnForwardEnd);
  void TweenToStart(bool invokeOnReverseEnd);
  // Ends a run at once. Only a forward one announces its arrival.
  void Complete();

 protected:
  virtual void UpdateTween(float progress) { OnUpdateProgress(progress); }
  virtual void OnForwardStart() {}
  virtual void OnForwardEnd() {}
  virtual void OnReverseStart() {}
  virtual void OnReverseEnd() {}

 private:
  struct Way;
  static const Way Forwards, Backwards;

  bool IsMoving() const { return state == ZELKTweenDirection::Forward || state == ZELKTweenDirection::Reverse; }
  void Connect();
  void Move(const Way& way, bool directly);
  void Arrive(const Way& way, bool announce);
  Routine Run();

  ZELKTweenDirection state = ZELKTweenDirection::None;
  // Negative until initialised.
  float mainFraction = -1;
  RoutineHandle run;
};

}  // namespace glimmora
