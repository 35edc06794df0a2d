#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

// A text or a number to put in a placeholder's place.
class FormatArgument {
 public:
  FormatArgument(std::string text) : text(std::move(text)) {}
  FormatArgument(std::string_view text) : text(text) {}
  FormatArgument(const char* text) : text(text) {}
  FormatArgument(std::integral auto number) : text(std::to_string(number)), isNumber(true) {}
  // Only the digits that the type can vouch for are kept, so 0.07f * 100 shows as 7.
  FormatArgument(float number) : FormatArgument(number, 7) {}
  FormatArgument(double number) : FormatArgument(number, 15) {}

  // `style` is what follows the placeholder's colon.
  std::string ToText(std::string_view style) const;

 private:
  FormatArgument(double number, int significantDigits);

  std::string text;
  bool isNumber = false;
};

using FormatArguments = std::vector<FormatArgument>;

// Fills in {0}, {1}, ... A number may be given a style: {0:00} pads it, {0:0.00} fixes its decimals and {0:n0} groups
// its thousands; halves round away from zero. A placeholder with no argument stays as written.
std::string Format(std::string_view pattern, const FormatArguments& arguments);

template <std::convertible_to<FormatArgument>... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return Format(pattern, FormatArguments{FormatArgument(arguments)...});
}

}  // namespace glimmora
