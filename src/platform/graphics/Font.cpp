#include "platform/graphics/Font.h"

#include "engine/services/Assets.h"

namespace glimmora {
namespace {

// At this resolution a point is a pixel.
constexpr int Dpi = 72;
// Large enough that advances in whole pixels are exact.
constexpr int MeasuringSize = 1000;
// Letters stand between pixels, to be evenly spaced. Up to this size that would blur them, so they get two texels
// to a pixel across.
constexpr int LargestOversampled = 40;

}  // namespace

Font::Library::Library() {
  if (TTF_Init() != 0) throw SdlError("Cannot load fonts");
}

Font::Library::~Library() { TTF_Quit(); }

Font::Font(const std::string& name) {
  const std::string path = "fonts/" + name + ".ttf";
  face.reset(TTF_OpenFont(Assets::Get().Locate(path).c_str(), MeasuringSize));
  if (!face) throw AssetError((Assets::Get().Exists(path) ? "Broken font " : "Missing asset ") + path);
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
}

bool Font::Has(char32_t character) const { return TTF_GlyphIsProvided32(face.get(), character); }

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_SetFontSizeDPI(face.get(), MeasuringSize, Dpi, Dpi);
    TTF_GlyphMetrics32(face.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / MeasuringSize;
  }
  return entry->second;
}

GlyphShape Font::Rasterise(char32_t character, int pixelSize, int outlinePixels) {
  const int across = outlinePixels == 0 && pixelSize <= LargestOversampled ? 2 : 1;
  TTF_SetFontSizeDPI(face.get(), pixelSize, Dpi * across, Dpi);
  const Surface surface(TTF_RenderGlyph32_Blended(face.get(), character, {255, 255, 255, 255}));
  const Bitmap line = surface ? Bitmap::Of(*surface) : Bitmap();
  const SDL_Rect ink = line.Ink();
  if (ink.w == 0) return {Bitmap(), {}};

  // The surface is a line of text, enlarged where the glyph sticks out of it.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(face.get(), character, &left, nullptr, nullptr, &top, nullptr);
  const GridPoint pen{std::max(-left, 0), std::max(top, TTF_FontAscent(face.get()))};

  // A clear pixel all round lets the edges fade wherever they fall.
  const GridPoint margin = (outlinePixels + 1) * GridPoint(across, 1);
  const SDL_Rect part{ink.x - margin.x, ink.y - margin.y, ink.w + 2 * margin.x, ink.h + 2 * margin.y};
  const Bitmap image = line.Cut(part);
  const Vec2 corner(part.x - pen.x, pen.y - part.y - part.h), texels(across, 1);
  return {outlinePixels > 0 ? image.Grown(outlinePixels) : image,
          {corner / texels, (corner + Vec2(image.Size)) / texels}};
}

}  // namespace glimmora
