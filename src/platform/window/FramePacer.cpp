#include "platform/window/FramePacer.h"

#include <thread>
#include <utility>

namespace glimmora {

double FramePacer::AwaitFrame(int framesPerSecond) {
  const auto period = Steady::duration(std::chrono::seconds(1)) / framesPerSecond;
  std::this_thread::sleep_until(due);
  const auto now = Steady::now();
  // A slightly late frame is made up for, but a stall is not followed by a rush.
  due = (now - due < period ? due : now) + period;
  return std::chrono::duration<double>(now - std::exchange(began, now)).count();
}

}  // namespace glimmora
