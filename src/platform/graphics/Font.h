#pragma once

#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/math/Rect.h"
#include "platform/graphics/Bitmap.h"

namespace glimmora {

struct GlyphShape {
  Bitmap Image;
  // Pixels from the pen on the baseline, y up. Empty for a character that draws nothing.
  Rect Bounds;
};

class Font {
 public:
  // Throws AssetError when "fonts/<name>.ttf" is missing or broken.
  explicit Font(const std::string& name);

  bool Has(char32_t character) const;
  // In font sizes.
  float Advance(char32_t character);
  GlyphShape Rasterise(char32_t character, int pixelSize, int outlinePixels);

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    ~Library();
  };

  Library library;
  Owned<TTF_Font, TTF_CloseFont> face;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace glimmora
