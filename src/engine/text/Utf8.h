#pragma once

#include <string>
#include <string_view>

namespace glimmora {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Takes one character off the front of a text that is not empty. A bad byte reads as the replacement character.
char32_t TakeUtf8(std::string_view& text);
void AppendUtf8(std::string& text, char32_t character);

}  // namespace glimmora
