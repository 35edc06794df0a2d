/*
 * Reads and writes single code points as UTF-8, with a reader that shortens the caller's view so
 * it can be called until nothing is left.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace glimmora {

char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  // The lead byte is already gone here, so a bad sequence costs one byte and reading resumes at
  // the next.
  if (length == 1 || length > 4 || text.size() < length - 1) return ReplacementCharacter;

  char32_t character = lead & (0x7F >> length);
  for (char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return ReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  // Indexed by length. The bytes C0 80 decode to 0, which is below 0x80, so that overlong form is
  // refused.
  constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < SmallestOfLength[length] || character > 0x10FFFF || surrogate) return ReplacementCharacter;
  text.remove_prefix(length - 1);
  return character;
}

void AppendUtf8(std::string& text, char32_t character) {
  const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  constexpr char32_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(Lead[following] | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace glimmora
