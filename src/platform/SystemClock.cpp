/*
 * Reads UTC from the system's clock, and asks the C library for the local zone's offset at a given
 * moment.
 */
#include "platform/SystemClock.h"

#include <ctime>

namespace glimmora {

UtcTime SystemClock::UtcNow() const { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }

std::chrono::seconds SystemClock::UtcOffset(UtcTime at) const {
  const std::time_t moment = std::chrono::floor<std::chrono::seconds>(at.time_since_epoch()).count();
  std::tm local{};
  // The offset is that of the moment asked about, so summer time counts; a failed conversion gives
  // zero.
  return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

}  // namespace glimmora
