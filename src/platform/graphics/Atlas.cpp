#include "platform/graphics/Atlas.h"

#include <utility>

#include "platform/graphics/Svg.h"

namespace glimmora {
namespace {

// Pages that fill this soon after a fresh start hold what is really needed; emptying them again would only stutter.
constexpr int SettlingFrames = 120;
constexpr int LargestLetter = 1000;

// Room for about as much as the game has art.
int PageSide(SDL_Renderer& renderer, float screenScale) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  const int wanted = std::clamp(512 * RoundTo(12 * screenScale), 2048, 4096);
  return std::min({wanted, info.max_texture_width, info.max_texture_height});
}

// A picture seldom lies on whole pixels. Small ones, whose fine lines that would blur, get more texels than pixels.
GridPoint RasterSize(Vec2 pixels, int pageSide) {
  constexpr float LargestOversampled = 112;
  if (std::max(pixels.x, pixels.y) <= LargestOversampled) pixels *= 1.5f;
  return glm::clamp(GridPoint(RoundTo(pixels.x), RoundTo(pixels.y)), 1, pageSide * 3 / 4);
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer) : renderer(renderer) { StartAfresh(); }

void Atlas::BeginFrame(float newScale) {
  if (framesSinceFresh < SettlingFrames) {
    ++framesSinceFresh;
    pagesAllowed = PageCount();
  }
  if (std::exchange(screenScale, newScale) != newScale || PageCount() > pagesAllowed) StartAfresh();
}

void Atlas::StartAfresh() {
  const int side = PageSide(renderer, screenScale);
  while (PageCount() > 1 || (PageCount() == 1 && pages[0].Side() != side)) pages.pop_back();
  if (pages.empty()) pages.emplace_back(renderer, side);
  pages[0].Clear();
  rasters.clear();
  for (auto& [name, face] : faces) face.Glyphs.clear();
  lastPage = framesSinceFresh = 0;
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
  for (int page = 0; page < PageCount(); ++page) {
    if (const auto uv = pages[page].Add(picture)) return {page, *uv};
  }
  const int side = pages[0].Side();
  const Rect uv = pages.emplace_back(renderer, side).Add(picture).value();
  return {PageCount() - 1, uv};
}

AtlasRegion Atlas::Picture(Sprite sprite, float scale, ESpriteVariant variant) {
  if (sprite.Id() >= std::ssize(rasters)) rasters.resize(sprite.Id() + 1);
  auto& known = rasters[sprite.Id()];
  auto found = std::ranges::find_if(known, [&](const Raster& r) { return r.Scale == scale && r.Variant == variant; });
  if (found == known.end()) {
    Bitmap picture = Bitmap::Of(*RasteriseSvg(sprite, RasterSize(sprite.Size() * scale, pages[0].Side())));
    if (variant == ESpriteVariant::Grey) picture.MakeGrey();
    if (variant == ESpriteVariant::Silhouette) picture.MakeSilhouette();
    found = known.insert(found, {scale, variant, Add(picture)});
  }
  lastPage = found->Region.Page;
  return found->Region;
}

Glyph Atlas::Letter(const std::string& font, char32_t character, int pixelSize, int outlinePixels) {
  Face& face = FaceOf(font);
  const auto [entry, isNew] =
      face.Glyphs.try_emplace(uint64_t{character} << 40 | static_cast<uint64_t>(pixelSize) << 20 | outlinePixels);
  Glyph& glyph = entry->second;
  if (isNew) {
    // A huge letter is a smaller one stretched, so that it fits a page.
    const int stretch = 1 + pixelSize / LargestLetter;
    const GlyphShape shape = face.Shapes.Rasterise(character, pixelSize / stretch, outlinePixels / stretch);
    glyph.Bounds = {shape.Bounds.Min * Vec2(stretch), shape.Bounds.Max * Vec2(stretch)};
    if (!glyph.Bounds.IsEmpty()) glyph.Region = Add(shape.Image);
  }
  if (!glyph.Bounds.IsEmpty()) lastPage = glyph.Region.Page;
  return glyph;
}

}  // namespace glimmora
