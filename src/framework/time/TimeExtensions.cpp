/*
 * Reduces spans to clock digits by whole division and remainder, and times to their midnight by
 * rounding down.
 */
#include "framework/time/TimeExtensions.h"

#include "framework/core/Format.h"

namespace glimmora::TimeExtensions {

using namespace std::chrono;

// A span of 26 hours, 3 minutes and 4 seconds gives 26 % 24 = 2 and so "02:03:04".
std::string ToTimer(TimeSpan span) { return Format("{0:00}:{1}", span / 1h % 24, ToMinSecTimer(span)); }

std::string ToMinSecTimer(TimeSpan span) { return Format("{0:00}:{1:00}", span / 1min % 60, span / 1s % 60); }

DateTime DateOf(DateTime time) { return floor<days>(time); }

DateTime Tomorrow(DateTime time) { return DateOf(time) + days(1); }

}  // namespace glimmora::TimeExtensions
