/*
 * Writes dates in one fixed pattern and reads them back. Parse checks the shape, computes a
 * moment, and accepts it only if Write reproduces the very same text.
 */
#include "framework/core/DateText.h"

#include <algorithm>

#include "framework/core/Format.h"

namespace glimmora::DateText {

using namespace std::chrono;

std::string Write(DateTime date) {
  constexpr DateTime Largest = local_days(year(10000) / 1 / 1) - 1s;
  date = std::clamp(date, Smallest, Largest);
  // Flooring rounds towards the past even before 1970, so the time of day is never negative.
  const local_days midnight = floor<days>(date);
  const year_month_day calendar(midnight);
  const hh_mm_ss time(date - midnight);
  return Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", int{calendar.year()}, unsigned{calendar.month()},
                unsigned{calendar.day()}, time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<DateTime> Parse(std::string_view text) {
  constexpr std::string_view Shape = "0000-00-00 00:00:00";
  const auto fits = [](char given, char shape) { return shape == '0' ? given >= '0' && given <= '9' : given == shape; };
  // Lengths must match too, and from here on each field is known to be digits, so stoi cannot
  // throw.
  if (!std::ranges::equal(text, Shape, fits)) return std::nullopt;

  const auto number = [text](size_t start, size_t length) {
    return std::stoi(std::string(text.substr(start, length)));
  };
  // The day is added as an offset from the first of the month: "2023-02-30" becomes 1 February
  // plus 29 days, which is 2 March and fails the comparison below.
  const DateTime date = local_days(year(number(0, 4)) / number(5, 2) / 1) + days(number(8, 2) - 1) +
                        hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
  // A field beyond its range has spilled into the next one.
  if (Write(date) != text) return std::nullopt;
  return date;
}

}  // namespace glimmora::DateText
