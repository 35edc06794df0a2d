#pragma once

#include <chrono>

#include "engine/services/Service.h"

namespace glimmora {

using TimeSpan = std::chrono::microseconds;
using UtcTime = std::chrono::sys_time<TimeSpan>;
// A date and time as a wall clock shows it, without a zone.
using DateTime = std::chrono::local_time<TimeSpan>;

// The device's wall clock, which its owner can change at any moment.
class Clock : public Service<Clock> {
 public:
  virtual UtcTime UtcNow() const = 0;
  virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;

  DateTime ToLocal(UtcTime time) const { return DateTime(time.time_since_epoch() + UtcOffset(time)); }
  DateTime LocalNow() const { return ToLocal(UtcNow()); }
};

}  // namespace glimmora
