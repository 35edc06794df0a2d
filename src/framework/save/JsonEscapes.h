#pragma once

#include <string_view>

namespace glimmora::JsonEscapes {

// Each of the characters is written as a backslash and the letter in the same place.
inline constexpr std::string_view Characters = "\"\\/\b\f\n\r\t";
inline constexpr std::string_view Letters = "\"\\/bfnrt";

// A character beyond 16 bits is written as a pair of surrogates, ten bits in each.
inline constexpr char32_t FirstPaired = 0x10000;
inline constexpr char32_t HighSurrogate = 0xD800, LowSurrogate = 0xDC00, LastSurrogate = 0xDFFF;

}  // namespace glimmora::JsonEscapes
