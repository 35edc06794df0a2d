#include "framework/save/JsonScanner.h"

#include <algorithm>
#include <charconv>

#include "engine/text/Utf8.h"
#include "framework/core/Format.h"
#include "framework/save/JsonEscapes.h"

namespace glimmora {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr size_t ExcerptRadius = 20;

}  // namespace

void JsonScanner::SkipBlanks() {
  while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= ' ') rest.remove_prefix(1);
}

bool JsonScanner::AtEnd() {
  SkipBlanks();
  return rest.empty();
}

bool JsonScanner::IsNext(std::string_view token) { return !AtEnd() && rest.starts_with(token); }

bool JsonScanner::Take(std::string_view token) {
  if (!IsNext(token)) return false;
  rest.remove_prefix(token.size());
  return true;
}

void JsonScanner::Expect(std::string_view token) {
  if (!Take(token)) Fail(Format("expected '{0}'", token));
}

bool JsonScanner::TakeOneOf(std::string_view characters) {
  if (rest.empty() || characters.find(rest.front()) == characters.npos) return false;
  rest.remove_prefix(1);
  return true;
}

std::string JsonScanner::TakeString() {
  Expect("\"");
  std::string value;
  while (!TakeOneOf("\"")) AppendUtf8(value, TakeOneOf("\\") ? TakeEscape() : TakeCharacter());
  return value;
}

char32_t JsonScanner::TakeCharacter() {
  if (rest.empty()) Fail("the text ends inside a string");
  const size_t before = rest.size();
  const char32_t character = TakeUtf8(rest);
  if (character == ReplacementCharacter && before - rest.size() == 1) Fail("bad UTF-8");
  return character;
}

char32_t JsonScanner::TakeEscape() {
  using namespace JsonEscapes;
  for (size_t i = 0; i < Letters.size(); ++i) {
    if (TakeOneOf(Letters.substr(i, 1))) return Characters[i];
  }
  const char32_t unit = TakeCodeUnit();
  if (unit < HighSurrogate || unit > LastSurrogate) return unit;

  const std::string_view afterUnit = rest;
  if (unit < LowSurrogate && rest.starts_with("\\u")) {
    rest.remove_prefix(1);
    const char32_t low = TakeCodeUnit();
    if (low >= LowSurrogate && low <= LastSurrogate) {
      return FirstPaired + ((unit - HighSurrogate) << 10) + (low - LowSurrogate);
    }
  }
  // Half of a pair has no UTF-8 form.
  rest = afterUnit;
  return ReplacementCharacter;
}

char32_t JsonScanner::TakeCodeUnit() {
  uint16_t unit = 0;
  if (!TakeOneOf("u") || rest.size() < 4 || std::from_chars(&rest[0], &rest[3] + 1, unit, 16).ptr != &rest[3] + 1) {
    Fail("bad escape");
  }
  rest.remove_prefix(4);
  return unit;
}

void JsonScanner::TakeDigits() {
  if (!TakeOneOf(Digits)) Fail("expected a digit");
  rest.remove_prefix(std::min(rest.find_first_not_of(Digits), rest.size()));
}

std::string_view JsonScanner::TakeInteger() {
  const bool plus = Take("+");
  const char* start = rest.data();
  if (!plus) TakeOneOf("-");
  if (!TakeOneOf("0")) TakeDigits();
  return {start, rest.data()};
}

std::string_view JsonScanner::TakeNumber() {
  const char* start = TakeInteger().data();
  if (TakeOneOf(".")) TakeDigits();
  if (TakeOneOf("eE")) {
    TakeOneOf("+-");
    TakeDigits();
  }
  return {start, rest.data()};
}

void JsonScanner::Fail(const std::string& reason) const {
  const size_t position = text.size() - rest.size();
  const auto line = 1 + std::ranges::count(text.substr(0, position), '\n');
  const std::string_view excerpt = text.substr(position - std::min(position, ExcerptRadius), 2 * ExcerptRadius);
  std::string message = Format("{0}{1}{2} at position {3} (line {4}), near: {5}", path, path.empty() ? "" : ": ",
                               reason, position, line, excerpt);
  // The message is logged as one line, whatever bytes the text holds.
  std::ranges::replace_if(
      message, [](unsigned char byte) { return byte < ' ' || byte > '~'; }, ' ');
  throw JsonFormatError(message);
}

}  // namespace glimmora
