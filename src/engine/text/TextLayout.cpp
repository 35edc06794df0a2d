/*
 * Turns tagged text into lines of letters. `Parse` strips the color and strike tags and gives each
 * letter its advance, tint and strike; `TextLayout::Of` then cuts the letters into lines with
 * `LineLength`. Widths are in font sizes, as the advances are, so `wrapWidth` must be too.
 */
#include "engine/text/TextLayout.h"

#include <charconv>
#include <span>

#include "engine/services/Pictures.h"
#include "engine/text/Utf8.h"

namespace glimmora {
namespace {

using Letter = TextLayout::Letter;

bool Take(std::string_view& text, std::string_view tag) {
  if (!text.starts_with(tag)) return false;
  text.remove_prefix(tag.size());
  return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
  // Works on a copy, so that a malformed tag leaves the text untouched and appears as plain
  // letters.
  std::string_view rest = text;
  if (!Take(rest, "<color=#") || rest.size() < 7 || rest[6] != '>') return std::nullopt;
  uint32_t rgb = 0;
  // Parsing stops at the first character that is no hex digit, so "12g456" is refused.
  if (std::from_chars(rest.data(), rest.data() + 6, rgb, 16).ptr != rest.data() + 6) return std::nullopt;
  text = rest.substr(7);
  return Color::Hex(rgb);
}

std::vector<Letter> Parse(std::string_view text, const std::string& font) {
  std::vector<Letter> letters;
  // The first entry means no tint and is never popped, so a stray closing tag does nothing. Color
  // tags nest, while strike is a plain switch.
  std::vector<std::optional<Color>> tints{std::nullopt};
  bool struck = false;
  while (!text.empty()) {
    if (const auto tint = TakeColorTag(text)) {
      tints.push_back(tint);
    } else if (Take(text, "</color>")) {
      if (tints.size() > 1) tints.pop_back();
    } else if (Take(text, "<s>")) {
      struck = true;
    } else if (Take(text, "</s>")) {
      struck = false;
    } else {
      const char32_t character = TakeUtf8(text);
      letters.push_back(
          {character, character == '\n' ? 0 : Pictures::Get().Advance(font, character), tints.back(), struck});
    }
  }
  return letters;
}

// How many of the letters go on the next line.
size_t LineLength(std::span<const Letter> letters, std::optional<float> wrapWidth) {
  // 0 stands for no space, so a space that opens the line is no place to break.
  size_t lastSpace = 0;
  float width = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].Character == '\n') return i;
    if (letters[i].Character == ' ') lastSpace = i;
    width += letters[i].Advance;
    // At a width of 3 and advances of 1, "ab cd" overflows at "c" and breaks at the space, giving
    // 2. A word too long for the line is cut before the letter that overflows. `i > 0` keeps at
    // least one letter on the line, or `Of` would never end.
    if (wrapWidth && width > *wrapWidth && i > 0) return lastSpace > 0 ? lastSpace : i;
  }
  return letters.size();
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const std::string& font, std::optional<float> wrapWidth) {
  const std::vector<Letter> letters = Parse(text, font);
  TextLayout layout;
  for (std::span<const Letter> rest = letters; !rest.empty();) {
    const auto taken = rest.first(LineLength(rest, wrapWidth));
    Line& line = layout.Lines.emplace_back(std::vector(taken.begin(), taken.end()));
    for (const Letter& letter : taken) line.Width += letter.Advance;
    rest = rest.subspan(taken.size());
    // Drops only the one separator at the break: "a\n\nb" keeps its empty middle line, while a
    // newline at the very end adds none.
    if (!rest.empty() && (rest[0].Character == '\n' || rest[0].Character == ' ')) rest = rest.subspan(1);
  }
  return layout;
}

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : Lines) width = std::max(width, line.Width);
  // The first line counts 1 and each further one `LineHeight`, so three lines are 1 + 2 *
  // `LineHeight` high. No lines give 0.
  return {width, Lines.empty() ? 0 : 1 + LineHeight * static_cast<float>(Lines.size() - 1)};
}

}  // namespace glimmora
