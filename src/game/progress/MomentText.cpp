/*
 * Converts moments to month-first text and back. Write gives one fixed form, while Parse tries a
 * table of forms and hands the one that fits to DateText as year-first text.
 */
#include "game/progress/MomentText.h"

#include <cstdio>

#include "framework/core/DateText.h"
#include "framework/core/Format.h"

namespace glimmora::MomentText {
namespace {

struct Form {
  // For `sscanf`, which fills in year, month, day, hour, minute, second and the length read.
  const char* Pattern;
  // Where a 12-hour clock's half of the day begins.
  std::optional<int> FirstHour;
};

constexpr Form Forms[] = {
    {"%2$2u/%3$2u/%1$4u %4$2u:%5$2u:%6$2u%7$n"},          {"%2$2u/%3$2u/%1$4u %4$2u:%5$2u:%6$2u AM%7$n", 0},
    {"%2$2u/%3$2u/%1$4u %4$2u:%5$2u:%6$2u PM%7$n", 12},   {"%1$4u-%2$2u-%3$2u 오전 %4$2u:%5$2u:%6$2u%7$n", 0},
    {"%1$4u-%2$2u-%3$2u 오후 %4$2u:%5$2u:%6$2u%7$n", 12},
};

}  // namespace

std::string Write(DateTime moment) {
  const std::string date = DateText::Write(moment);
  // Moves the year behind the day: 2024-05-01 15:04:05 becomes 05/01/2024 15:04:05. The last piece
  // brings its own leading space.
  return Format("{0}/{1}/{2}{3}", date.substr(5, 2), date.substr(8, 2), date.substr(0, 4), date.substr(10));
}

std::optional<DateTime> Parse(const std::string& text) {
  for (const Form& form : Forms) {
    unsigned year, month, day, hour, minute, second;
    // Stays -1 unless the pattern matches to its end, where the length is stored.
    int length = -1;
    std::sscanf(text.c_str(), form.Pattern, &year, &month, &day, &hour, &minute, &second, &length);
    // Also rejects leftover text. For 5/1/2024 3:04:05 PM the first form stops after 16 of 19
    // characters, and the PM form reads all 19. Only past this point are the six numbers sure to
    // be set.
    if (length != std::ssize(text)) continue;
    if (form.FirstHour) {
      if (hour < 1 || hour > 12) return std::nullopt;
      // The remainder turns 12 into 0, so 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
      hour = *form.FirstHour + hour % 12;
    }
    return DateText::Parse(
        Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", year, month, day, hour, minute, second));
  }
  return std::nullopt;
}

}  // namespace glimmora::MomentText
