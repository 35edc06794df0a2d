/*
 * Gives the Clock interface the machine's own time and time zone.
 */
#pragma once

#include "engine/services/Clock.h"

namespace glimmora {

class SystemClock : public Clock {
 public:
  UtcTime UtcNow() const override;
  std::chrono::seconds UtcOffset(UtcTime at) const override;
};

}  // namespace glimmora
