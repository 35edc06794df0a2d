#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace glimmora {

// Its text names the member, the reason, the position and an excerpt.
struct JsonFormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Takes the tokens of a JSON text one by one, skipping the blanks before each.
class JsonScanner {
 public:
  // Salvaging reads fail many times over, so their messages do without the line, which takes a count.
  JsonScanner(std::string_view text, bool tellsLine) : text(text), rest(text), tellsLine(tellsLine) {}

  bool AtEnd();
  bool IsNext(std::string_view token);
  // Takes the token if it is next.
  bool Take(std::string_view token);
  void Expect(std::string_view token);
  // Takes `true`, `false` or `null` if it stands next, whole.
  bool TakeWord(std::string_view word);

  std::string TakeString();
  // The number's text, without a plus sign. Either takes the whole number that stands next or fails, so that no
  // number is read as part of a longer one.
  std::string_view TakeInteger();
  std::string_view TakeNumber();

  // Steps over the value that stands next, checking only its structure: what a string or a bare word holds is not
  // read. It looks at each character once and holds the open brackets in a string, not on the stack.
  void SkipValue();

  // The reason with the member being read, the position and an excerpt.
  std::string Describe(const std::string& reason) const;
  [[noreturn]] void Fail(const std::string& reason) const;

  // How many characters have been taken, counting those taken again after a `Rewind`.
  size_t Steps() const { return steps; }

 protected:
  // Where reading has come to, for a return there.
  std::string_view Mark() const { return rest; }
  void Rewind(std::string_view mark) { rest = mark; }
  void SkipByteOrderMark();

  // The member being read, such as "Rows[3].Status".
  std::string path;

 private:
  void SkipBlanks();
  // The character that stands next, or none at the end.
  char Peek();
  void Advance(size_t count);
  // Whatever stands next up to a blank or a sign of the structure: a number, a word, or something that is neither.
  std::string_view TakeBareWord();
  std::string_view TakeNumberWord(bool whole);
  void SkipString();
  void SkipWord();
  bool TakeOneOf(std::string_view characters);
  char32_t TakeCharacter();
  char32_t TakeEscape();
  char32_t TakeCodeUnit();

  std::string_view text, rest;
  bool tellsLine;
  size_t steps = 0;
};

}  // namespace glimmora
