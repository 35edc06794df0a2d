/*
 * Reads date, time of day and offset in turn from one scanner, and returns the time in UTC. The
 * readers do not stop at a mismatch: they carry on with harmless values, and ParseIsoTime asks
 * once at the end whether everything matched. Each reader must therefore leave the scanner exactly
 * where the next one begins.
 */
#include "framework/time/IsoTime.h"

namespace glimmora {
namespace {

using namespace std::chrono;

// Takes a text apart from the front. The first mismatch spoils it for good.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool AtEnd() const { return rest.empty(); }
  bool MatchedAll() const { return matched && AtEnd(); }

  // Takes one character if it is any of these.
  bool Take(std::string_view choices) {
    if (AtEnd() || choices.find(rest.front()) == choices.npos) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Expect(std::string_view choices) { matched &= Take(choices); }

  int Number(int digits, int highest) {
    int value = 0;
    // A missing digit counts as zero and takes nothing, so the loop still ends and the mismatch
    // shows in `matched`.
    for (int i = 0; i < digits; ++i) value = value * 10 + Digit();
    matched &= value <= highest;
    return value;
  }

  // Digits finer than the clock are dropped.
  TimeSpan Fraction() {
    TimeSpan value{0}, place = 1s;
    // Runs at least once, so a point without a digit after it is a mismatch. ".25" adds 200 ms and
    // then 50 ms.
    do {
      place /= 10;
      value += Digit() * place;
    } while (AtDigit());
    return value;
  }

 private:
  bool AtDigit() const { return !AtEnd() && rest.front() >= '0' && rest.front() <= '9'; }

  int Digit() {
    // Read before Expect, which removes the character.
    const int digit = AtDigit() ? rest.front() - '0' : 0;
    Expect("0123456789");
    return digit;
  }

  std::string_view rest;
  bool matched = true;
};

year_month_day ReadDate(Scanner& text) {
  const year y(text.Number(4, 9999));
  text.Expect("-");
  const month m(text.Number(2, 12));
  text.Expect("-");
  return y / m / text.Number(2, 31);
}

TimeSpan ReadTimeOfDay(Scanner& text) {
  TimeSpan time = hours(text.Number(2, 23));
  text.Expect(":");
  time += minutes(text.Number(2, 59));
  // Seconds may be left out, but a colon that has been taken demands them.
  if (!text.Take(":")) return time;
  time += seconds(text.Number(2, 59));
  return text.Take(".,") ? time + text.Fraction() : time;
}

minutes ReadOffset(Scanner& text) {
  if (text.Take("Zz")) return 0min;
  const bool west = text.Take("-");
  if (!west) text.Expect("+");
  minutes offset = hours(text.Number(2, 23));
  // Takes "+09:00", "+0900" and "+09". After a colon the minutes must follow; without one,
  // anything left over is read as minutes.
  if (text.Take(":") || !text.AtEnd()) offset += minutes(text.Number(2, 59));
  return west ? -offset : offset;
}

}  // namespace

std::optional<UtcTime> ParseIsoTime(std::string_view text) {
  Scanner scanner(text);
  const year_month_day date = ReadDate(scanner);
  scanner.Expect("Tt ");
  const TimeSpan time = ReadTimeOfDay(scanner);
  const minutes offset = ReadOffset(scanner);
  // Number checks only the upper bounds, so ok() rejects a month or day of zero and days such as
  // 30 February, which sys_days would carry into March.
  if (!scanner.MatchedAll() || !date.ok()) return {};
  // The offset is what local time is ahead of UTC, so it is taken off: 23:59:59.5 at +09:00 is
  // 14:59:59.5 in UTC.
  return sys_days(date) + time - offset;
}

}  // namespace glimmora
