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
  explicit JsonScanner(std::string_view text) : text(text), rest(text) {}

  bool AtEnd();
  bool IsNext(std::string_view token);
  // Takes the token if it is next.
  bool Take(std::string_view token);
  void Expect(std::string_view token);

  std::string TakeString();
  // The number's text, without a plus sign.
  std::string_view TakeInteger();
  std::string_view TakeNumber();

  [[noreturn]] void Fail(const std::string& reason) const;

 protected:
  // Where reading has come to, for a return there.
  std::string_view Mark() const { return rest; }
  void Rewind(std::string_view mark) { rest = mark; }

  // The member being read, such as "Rows[3].Status".
  std::string path;

 private:
  void SkipBlanks();
  void TakeDigits();
  bool TakeOneOf(std::string_view characters);
  char32_t TakeCharacter();
  char32_t TakeEscape();
  char32_t TakeCodeUnit();

  std::string_view text, rest;
};

}  // namespace glimmora
