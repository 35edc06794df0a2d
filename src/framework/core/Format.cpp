/*
 * Fills placeholders in a pattern. Format scans the text, Fill resolves one placeholder to an
 * argument, and ToText applies a style by way of ParseStyle and Restyle. Numbers are held as plain
 * decimal text from the start, so styling is done on digits and not in floating point.
 */
#include "framework/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace glimmora {
namespace {

struct NumberStyle {
  size_t WholeDigits = 1, Decimals = 0;
  bool Grouped = false;
};

// "00" asks for two whole digits, and "0.00" for one whole digit and two decimals. An unknown
// style gives nothing, and ToText then returns the text unstyled.
std::optional<NumberStyle> ParseStyle(std::string_view style) {
  if (style == "n0") return NumberStyle{.Grouped = true};
  if (!style.starts_with('0') || style.find_first_not_of("0.") != style.npos) return std::nullopt;
  const size_t point = style.find('.');
  if (point == style.npos) return NumberStyle{.WholeDigits = style.size()};
  return NumberStyle{.WholeDigits = point, .Decimals = style.size() - point - 1};
}

// Carries from the right: "129" becomes "130", and "99" grows to "100".
void AddOne(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, "1");
}

// Works on the decimal digits, so that 64-bit integers stay exact and 0.285 rounds up as it reads.
std::string Restyle(std::string_view number, NumberStyle style) {
  const bool negative = number.starts_with('-');
  number.remove_prefix(negative);
  const size_t point = std::min(number.find('.'), number.size());
  std::string digits(number);
  digits.erase(point, 1);
  // Pads or cuts to one digit more than is wanted, and that digit decides the rounding. With
  // "0.00", 0.285 gives "0285"; the 5 is dropped and rounds "028" up to "029", hence "0.29".
  digits.resize(point + style.Decimals + 1, '0');
  const bool roundsUp = digits.back() >= '5';
  digits.pop_back();
  if (roundsUp) AddOne(digits);
  // A negative number that rounds to nothing loses its sign: -0.4 styled "0" is "0".
  const bool zero = digits.find_first_not_of('0') == digits.npos;

  // Counted afresh because rounding may have added a digit: 9.99 with one decimal becomes "100",
  // with two whole digits, and so "10.0".
  size_t whole = digits.size() - style.Decimals;
  if (style.Decimals > 0) digits.insert(whole, 1, '.');
  if (whole < style.WholeDigits) digits.insert(0, style.WholeDigits - whole, '0');
  while (style.Grouped && whole > 3) digits.insert(whole -= 3, 1, ',');
  return negative && !zero ? '-' + digits : digits;
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, const FormatArguments& arguments) {
  size_t index = 0;
  const auto [rest, error] = std::from_chars(placeholder.data(), placeholder.data() + placeholder.size(), index);
  // No number, or one past the last argument, leaves the placeholder to be copied as written.
  if (error != std::errc() || index >= arguments.size()) return std::nullopt;
  placeholder.remove_prefix(rest - placeholder.data());
  if (placeholder.empty()) return arguments[index].ToText("");
  if (placeholder.front() != ':') return std::nullopt;
  return arguments[index].ToText(placeholder.substr(1));
}

}  // namespace

FormatArgument::FormatArgument(double number, int significantDigits) : isNumber(std::isfinite(number)) {
  // The fixed form of a double can run past 300 characters, for very large and very small values
  // alike.
  char buffer[400];
  const char* end =
      std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific, significantDigits - 1).ptr;
  // Reading the rounded digits back lets the second conversion print the shortest form, without
  // trailing zeros. Infinity and NaN go through as text that takes no style.
  std::from_chars(buffer, end, number);
  // Adding zero turns -0 into 0.
  text.assign(buffer, std::to_chars(buffer, std::end(buffer), number + 0.0, std::chars_format::fixed).ptr);
}

std::string FormatArgument::ToText(std::string_view style) const {
  const std::optional<NumberStyle> numberStyle = ParseStyle(style);
  return isNumber && numberStyle ? Restyle(text, *numberStyle) : text;
}

std::string Format(std::string_view pattern, const FormatArguments& arguments) {
  std::string text;
  while (!pattern.empty()) {
    const size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
    const auto filled = close == pattern.npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments);
    // A brace that opens no usable placeholder is copied as one character and the scan goes on
    // after it. Filled text goes straight to the result, so braces inside an argument are not
    // expanded.
    text += filled ? *filled : pattern.substr(0, 1);
    pattern.remove_prefix(filled ? close + 1 : 1);
  }
  return text;
}

}  // namespace glimmora
