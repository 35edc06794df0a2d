#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/services/Service.h"

namespace glimmora {

// A place in one of the shared atlases, good for the frame in which it was asked for.
struct AtlasRegion {
  int Page = 0;
  // Min is the picture's upper left corner.
  Rect Uv;
};

enum class ESpriteVariant { Colored, Grey, Silhouette };

struct Glyph {
  AtlasRegion Region;
  // Pixels from the pen on the baseline, y up. Empty for a space.
  Rect Bounds;
};

// Rasterises sprites and glyphs on first use. The font "jua" is the file "fonts/jua.ttf".
class Pictures : public Service<Pictures> {
 public:
  // `scale` is pixels per canvas unit; the engine asks for few different ones. The region covers the whole sprite.
  virtual AtlasRegion Picture(Sprite sprite, float scale, ESpriteVariant variant) = 0;
  // Opaque white all over.
  virtual AtlasRegion Blank() = 0;

  // White. With an outline it is the filled shape grown by that many pixels, to be drawn under the plain glyph.
  virtual Glyph Letter(const std::string& font, char32_t character, int pixelSize, int outlinePixels) = 0;
  // In font sizes.
  virtual float Advance(const std::string& font, char32_t character) = 0;
};

}  // namespace glimmora
