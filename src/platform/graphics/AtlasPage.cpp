#include "platform/graphics/AtlasPage.h"

#include <span>

namespace glimmora {
namespace {

constexpr int ColumnWidth = 4;

}  // namespace

AtlasPage::AtlasPage(SDL_Renderer& renderer, int side)
    : side(side), texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side)) {
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (!texture || SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0) throw SdlError("Cannot create an atlas");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  Clear();
}

void AtlasPage::Clear() {
  depths.assign(side / ColumnWidth, 0);
  white = *Add(Bitmap({2, 2}, Bitmap::Pixel(255)));
}

// Filtering reads a pixel beyond a picture's edge, and must find the edge again there, not a neighbour.
std::optional<Rect> AtlasPage::Add(const Bitmap& picture) {
  const auto corner = Reserve(picture.Size + 2);
  if (!corner) return std::nullopt;
  const Bitmap padded = picture.Extruded();
  const SDL_Rect place{corner->x, corner->y, padded.Size.x, padded.Size.y};
  SDL_UpdateTexture(texture.get(), &place, padded.Pixels.data(), padded.Size.x * sizeof(Bitmap::Pixel));
  return Rect{Vec2(*corner + 1) / Vec2(side), Vec2(*corner + 1 + picture.Size) / Vec2(side)};
}

std::optional<GridPoint> AtlasPage::Reserve(GridPoint size) {
  const int columns = (size.x + ColumnWidth - 1) / ColumnWidth;
  int bestColumn = 0, bestDepth = side;
  for (int column = 0; column + columns <= std::ssize(depths); ++column) {
    if (depths[column] >= bestDepth) continue;
    const int depth = std::ranges::max(std::span(depths).subspan(column, columns));
    if (depth < bestDepth) std::tie(bestColumn, bestDepth) = std::pair(column, depth);
  }
  if (bestDepth + size.y > side) return std::nullopt;
  std::fill_n(depths.begin() + bestColumn, columns, bestDepth + size.y);
  return GridPoint(bestColumn * ColumnWidth, bestDepth);
}

}  // namespace glimmora
