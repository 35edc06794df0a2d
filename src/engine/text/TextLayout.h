#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace glimmora {

// Rich text broken into lines. All lengths are in font sizes.
// It knows <color=#RRGGBB>...</color> and <s>...</s>; anything else, such as a lone '>', is text.
struct TextLayout {
  static constexpr float LineHeight = 1.2f;

  struct Letter {
    char32_t Character;
    float Advance;
    std::optional<Color> Tint;
    bool Struck;
  };

  struct Line {
    std::vector<Letter> Letters;
    float Width = 0;
  };

  std::vector<Line> Lines;

  // Lines break at spaces; only a word that is too long by itself is split.
  static TextLayout Of(std::string_view text, const std::string& font, std::optional<float> wrapWidth);
  Vec2 Size() const;
};

}  // namespace glimmora
