/*
 * Advances real time and capped, scaled game time, and paces fixed steps against the latter.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace glimmora {

void Time::Reset() {
  Scale = 1;
  now = realNow = fixedNow = delta = unscaledDelta = 0;
  frame = 0;
}

void Time::Advance(double realSeconds) {
  ++frame;
  realNow += realSeconds;
  unscaledDelta = std::min(static_cast<float>(realSeconds), LongestFrame);
  delta = unscaledDelta * Scale;
  now += delta;
}

bool Time::TakeFixedStep() {
  // When 0.05 behind, two calls succeed and about 0.01 carries over.
  if (now - fixedNow < FixedStep) return false;
  fixedNow += FixedStep;
  return true;
}

}  // namespace glimmora
