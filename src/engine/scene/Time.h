#pragma once

#include <cstdint>

namespace glimmora {

class Time {
 public:
  static constexpr float FixedStep = 0.02f;
  static constexpr float LongestFrame = 0.1f;

  // Takes effect from the next frame. At 0, frames go on with a frame time of 0 and no fixed step runs.
  static inline float Scale = 1;

  // The frame time in seconds: capped, then scaled.
  static float Delta() { return delta; }
  // Capped but not scaled.
  static float UnscaledDelta() { return unscaledDelta; }
  static double Now() { return now; }
  // Neither capped nor scaled.
  static double RealNow() { return realNow; }
  static int64_t Frame() { return frame; }
  static float SinceFixedStep() { return static_cast<float>(now - fixedNow); }

 private:
  friend class World;

  static void Reset();
  static void Advance(double realSeconds);
  static bool TakeFixedStep();

  static inline float delta = 0, unscaledDelta = 0;
  static inline double now = 0, realNow = 0, fixedNow = 0;
  static inline int64_t frame = 0;
};

}  // namespace glimmora
