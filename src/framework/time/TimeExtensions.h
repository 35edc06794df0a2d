#pragma once

#include <string>

#include "engine/services/Clock.h"

namespace glimmora::TimeExtensions {

// "02:03:04"; whole days are dropped.
std::string ToTimer(TimeSpan span);
// "03:04"; whole hours are dropped.
std::string ToMinSecTimer(TimeSpan span);

// The midnight that begins the day of a time, and the one that ends it.
DateTime DateOf(DateTime time);
DateTime Tomorrow(DateTime time);

}  // namespace glimmora::TimeExtensions
