/*
 * Builds JSON text by appending to one string, which also serves as the writer's only state.
 * Strings are taken apart into code points and written back as ASCII. Dates and named enum values
 * go the same way, as strings.
 */
#include "framework/save/JsonWriter.h"

#include "engine/text/Utf8.h"
#include "framework/core/DateText.h"
#include "framework/core/Format.h"
#include "framework/save/JsonEscapes.h"

namespace glimmora {

void JsonWriter::Write(const std::string& value) {
  text += '"';
  for (std::string_view rest = value; !rest.empty();) WriteCharacter(TakeUtf8(rest));
  text += '"';
}

void JsonWriter::Write(DateTime value) { Write(DateText::Write(value)); }

void JsonWriter::Write(float value) { text += Format("{0}", value); }

void JsonWriter::BeginItem() {
  // The last character tells whether a comma is due: a finished value never ends in an opening
  // bracket, as strings end in a quote.
  if (!text.ends_with('[') && !text.ends_with('{')) text += ',';
}

void JsonWriter::BeginMember(std::string_view key) {
  BeginItem();
  text.append("\"").append(key).append("\":");
}

void JsonWriter::WriteCharacter(char32_t character) {
  using namespace JsonEscapes;
  if (character >= FirstPaired) {
    WriteCodeUnit(HighSurrogate + ((character - FirstPaired) >> 10));
    WriteCodeUnit(LowSurrogate + (character & 0x3FF));
  } else if (character > '~') {
    WriteCodeUnit(character);
  } else if (const size_t escape = Characters.find(static_cast<char>(character)); escape != Characters.npos) {
    // The index found in Characters picks the letter at the same place in Letters, so the two must
    // stay in step.
    text += {'\\', Letters[escape]};
  } else {
    text += static_cast<char>(character);
  }
}

void JsonWriter::WriteCodeUnit(char32_t unit) {
  text += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) text += "0123456789ABCDEF"[unit >> shift & 15];
}

}  // namespace glimmora
