/*
 * Shares out one square texture by a skyline: each narrow column remembers how far down it is
 * taken. Reserve finds a place, and Write or Copy fills it along with a border one texel wide.
 * Single places are not given back; Clear frees the whole page at once.
 */
#include "platform/graphics/AtlasPage.h"

#include <span>

namespace glimmora {
namespace {

constexpr int ColumnWidth = 4;

// Colours come already multiplied by their alpha, so the source is added with factor one.
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Filtering reads a texel beyond a picture's edge, and must find the edge again there, not a neighbour.
SDL_Rect Padded(const SDL_Rect& place) { return {place.x - 1, place.y - 1, place.w + 2, place.h + 2}; }

}  // namespace

AtlasPage::AtlasPage(SDL_Renderer& renderer, int side)
    : renderer(&renderer),
      side(side),
      texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, side, side)) {
  if (!texture || SDL_SetTextureBlendMode(texture.get(), Premultiplied()) != 0)
    throw SdlError("Cannot create an atlas");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  Clear();
}

void AtlasPage::Clear() {
  // Only the bookkeeping is reset. Old texels stay until new pictures cover them.
  depths.assign(side / ColumnWidth, 0);
  const SDL_Rect place = *Reserve({2, 2});
  Write(place, Bitmap({2, 2}, Bitmap::Pixel(255)));
  white = UvOf(place);
}

void AtlasPage::Write(const SDL_Rect& place, const Bitmap& picture) {
  const SDL_Rect padded = Padded(place);
  // The extruded picture is two texels larger each way, which matches the padded place.
  SDL_UpdateTexture(texture.get(), &padded, picture.Extruded().Pixels.data(), padded.w * sizeof(Bitmap::Pixel));
}

void AtlasPage::Copy(const SDL_Rect& place, const AtlasPage& source, const SDL_Rect& sourcePlace) {
  const SDL_Rect from = Padded(sourcePlace), to = Padded(place);
  SDL_SetRenderTarget(renderer, texture.get());
  // Without blending the texels replace whatever an earlier picture left there. The mode is
  // restored because pages are drawn with it.
  SDL_SetTextureBlendMode(source.GetTexture(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, source.GetTexture(), &from, &to);
  SDL_SetTextureBlendMode(source.GetTexture(), Premultiplied());
}

Rect AtlasPage::UvOf(const SDL_Rect& place) const {
  return {Vec2(place.x, place.y) / Vec2(side), Vec2(place.x + place.w, place.y + place.h) / Vec2(side)};
}

std::optional<SDL_Rect> AtlasPage::Reserve(GridPoint pictureSize) {
  const GridPoint size = pictureSize + 2;
  // Rounds up: a picture 11 wide takes 13 texels with its border, hence 4 columns.
  const int columns = (size.x + ColumnWidth - 1) / ColumnWidth;
  int bestColumn = 0, bestDepth = side;
  for (int column = 0; column + columns <= std::ssize(depths); ++column) {
    // A place lies as deep as its deepest column, so a start no higher than the best cannot win.
    if (depths[column] >= bestDepth) continue;
    const int depth = std::ranges::max(std::span(depths).subspan(column, columns));
    if (depth < bestDepth) std::tie(bestColumn, bestDepth) = std::pair(column, depth);
  }
  // When no place was found the depth is still the full side, so this fails as well.
  if (bestDepth + size.y > side) return std::nullopt;
  // All columns of the place end level; any gap above the picture is lost until Clear.
  std::fill_n(depths.begin() + bestColumn, columns, bestDepth + size.y);
  return SDL_Rect{bestColumn * ColumnWidth + 1, bestDepth + 1, pictureSize.x, pictureSize.y};
}

}  // namespace glimmora
