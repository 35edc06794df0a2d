#pragma once

#include <chrono>

namespace glimmora {

// Holds a steady frame rate, whatever the display's.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and returns the seconds since the last one began.
  double AwaitFrame(int framesPerSecond);

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point began = Steady::now(), due = began;
};

}  // namespace glimmora
