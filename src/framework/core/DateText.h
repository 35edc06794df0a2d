#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Clock.h"

// Dates as "yyyy-MM-dd HH:mm:ss", whatever the device's language.
namespace glimmora::DateText {

// "0001-01-01 00:00:00", which stands for "never".
inline constexpr DateTime Smallest = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

// Parts of a second are dropped. A date outside the years 1 to 9999 is written as the nearest one inside.
std::string Write(DateTime date);
// Empty unless the text is exactly in the pattern and names a real moment.
std::optional<DateTime> Parse(std::string_view text);

}  // namespace glimmora::DateText
