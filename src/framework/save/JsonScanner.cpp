/*
 * Walks a JSON text from front to back by taking tokens off the front of rest, and throws a
 * JsonFormatError that tells the place when one does not fit. Strings and numbers are checked as
 * they are taken, while SkipValue only finds where a value ends, so that one which cannot be read
 * can still be stepped over. Blanks are passed over between tokens but kept inside strings.
 */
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

// The byte is unsigned so that those of UTF-8 characters, 0x80 and above, count as part of a word
// and not as blanks.
bool EndsAWord(unsigned char character) {
  return character <= ' ' || std::string_view(",:[]{}\"").find(static_cast<char>(character)) != std::string_view::npos;
}

// Takes the digits at the front and returns whether there was one.
bool TakeDigitsOf(std::string_view& number) {
  const size_t count = std::min(number.find_first_not_of(Digits), number.size());
  number.remove_prefix(count);
  return count > 0;
}

// What keeps a word from being a number, if anything does.
const char* NumberFault(std::string_view word, bool whole) {
  // Each part of a number is cut off the front, and what is left over is the fault: -012 loses its
  // sign and its 0 and leaves 12, and 1.5 read as whole leaves .5.
  std::string_view shape = word.substr(word.starts_with('+') || word.starts_with('-') ? 1 : 0);
  // A leading 0 stands alone.
  if (shape.starts_with('0')) {
    shape.remove_prefix(1);
  } else if (!TakeDigitsOf(shape)) {
    return "expected a digit";
  }
  if (!whole && shape.starts_with('.')) {
    shape.remove_prefix(1);
    if (!TakeDigitsOf(shape)) return "expected a digit";
  }
  if (!whole && (shape.starts_with('e') || shape.starts_with('E'))) {
    shape.remove_prefix(shape.size() > 1 && (shape[1] == '+' || shape[1] == '-') ? 2 : 1);
    if (!TakeDigitsOf(shape)) return "expected a digit";
  }
  if (shape.empty()) return nullptr;
  return whole ? "expected a whole number" : "expected a number";
}

}  // namespace

void JsonScanner::Advance(size_t count) {
  rest.remove_prefix(count);
  steps += count;
}

void JsonScanner::SkipBlanks() {
  size_t count = 0;
  while (count < rest.size() && static_cast<unsigned char>(rest[count]) <= ' ') ++count;
  Advance(count);
}

void JsonScanner::SkipByteOrderMark() {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (rest.starts_with(ByteOrderMark)) Advance(ByteOrderMark.size());
}

bool JsonScanner::AtEnd() {
  SkipBlanks();
  return rest.empty();
}

bool JsonScanner::IsNext(std::string_view token) { return !AtEnd() && rest.starts_with(token); }

bool JsonScanner::Take(std::string_view token) {
  if (!IsNext(token)) return false;
  Advance(token.size());
  return true;
}

void JsonScanner::Expect(std::string_view token) {
  if (!Take(token)) Fail(Format("expected '{0}'", token));
}

bool JsonScanner::TakeOneOf(std::string_view characters) {
  if (rest.empty() || characters.find(rest.front()) == characters.npos) return false;
  Advance(1);
  return true;
}

std::string_view JsonScanner::TakeBareWord() {
  SkipBlanks();
  size_t length = 0;
  while (length < rest.size() && !EndsAWord(rest[length])) ++length;
  const std::string_view word = rest.substr(0, length);
  Advance(length);
  return word;
}

bool JsonScanner::TakeWord(std::string_view word) {
  SkipBlanks();
  // The word must end there: null is not taken from nullable, but it is when the text ends with
  // it.
  if (!rest.starts_with(word) || (rest.size() > word.size() && !EndsAWord(rest[word.size()]))) return false;
  Advance(word.size());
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
  steps += before - rest.size();
  // A replacement character that the text itself spells takes three bytes and is kept; one of a
  // single byte stands for a byte that could not be decoded.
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
    Advance(1);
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
  // All four digits must be hexadecimal: for 12G4 from_chars stops at the G, short of the end.
  if (!TakeOneOf("u") || rest.size() < 4 || std::from_chars(&rest[0], &rest[3] + 1, unit, 16).ptr != &rest[3] + 1) {
    Fail("bad escape");
  }
  Advance(4);
  return unit;
}

std::string_view JsonScanner::TakeInteger() { return TakeNumberWord(true); }

std::string_view JsonScanner::TakeNumber() { return TakeNumberWord(false); }

std::string_view JsonScanner::TakeNumberWord(bool whole) {
  SkipBlanks();
  // Put back on a fault, so that the message points at the number and not past it.
  const std::string_view start = rest;
  const std::string_view word = TakeBareWord();
  if (const char* fault = NumberFault(word, whole)) {
    rest = start;
    Fail(fault);
  }
  // from_chars accepts a minus but no plus.
  return word.substr(word.starts_with('+') ? 1 : 0);
}

// Escapes and UTF-8 are not checked, so a string that TakeString refuses for either can still be
// skipped.
void JsonScanner::SkipString() {
  Expect("\"");
  for (size_t stop = 0; (stop = rest.find_first_of("\"\\")) != rest.npos;) {
    const bool escape = rest[stop] == '\\';
    if (escape && stop + 1 == rest.size()) break;
    Advance(stop + (escape ? 2 : 1));
    if (!escape) return;
  }
  Advance(rest.size());
  Fail("the text ends inside a string");
}

void JsonScanner::SkipWord() {
  if (TakeBareWord().empty()) Fail("expected a value");
}

// A NUL byte in the text is passed over as a blank, so '\0' here means the end.
char JsonScanner::Peek() {
  SkipBlanks();
  return rest.empty() ? '\0' : rest.front();
}

// Loops over a string of open brackets instead of calling itself, so deep nesting does not use up
// the call stack. In {"a":[1,2],} open grows to } and then to }], the ] after the 2 leaves }, and
// the last comma is passed because a } follows it.
void JsonScanner::SkipValue() {
  // The closing bracket of each list or object that is open, the innermost last.
  std::string open;
  const auto skipKey = [this] {
    Peek() == '"' ? SkipString() : SkipWord();
    Expect(":");
  };
  while (true) {
    const char next = Peek();
    if (next == '[' || next == '{') {
      Advance(1);
      const char close = next == '[' ? ']' : '}';
      if (Peek() != close) {
        open += close;
        if (close == '}') skipKey();
        continue;
      }
      Advance(1);
    } else if (next == '"') {
      SkipString();
    } else {
      SkipWord();
    }
    // A value has ended: close what ends with it, up to the next value.
    while (!open.empty()) {
      const char after = Peek();
      if (after == ',') {
        Advance(1);
        // An object may end with a comma.
        if (open.back() == ']' || Peek() != '}') break;
      } else if (after != open.back()) {
        Fail(Format("expected '{0}'", std::string_view(&open.back(), 1)));
      }
      Advance(1);
      open.pop_back();
    }
    if (open.empty()) return;
    // Something still open means that a comma was just taken, and in an object a key comes next.
    if (open.back() == '}') skipKey();
  }
}

std::string JsonScanner::Describe(const std::string& reason) const {
  // Measured by what is left, since steps is not taken back where rest is put back.
  const size_t position = text.size() - rest.size();
  std::string where = Format("at position {0}", position);
  if (tellsLine) where += Format(" (line {0})", 1 + std::ranges::count(text.substr(0, position), '\n'));
  // At position 5 the excerpt starts at 0 and runs for 40 bytes; substr cuts it short where the
  // text ends.
  const std::string_view excerpt = text.substr(position - std::min(position, ExcerptRadius), 2 * ExcerptRadius);
  std::string message = Format("{0}{1}{2} {3}, near: {4}", path, path.empty() ? "" : ": ", reason, where, excerpt);
  // The message is logged as one line, whatever bytes the text holds.
  std::ranges::replace_if(
      message, [](unsigned char byte) { return byte < ' ' || byte > '~'; }, ' ');
  return message;
}

void JsonScanner::Fail(const std::string& reason) const { throw JsonFormatError(Describe(reason)); }

}  // namespace glimmora
