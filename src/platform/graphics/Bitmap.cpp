/*
 * Prepares pictures for the atlas on the CPU. Of brings an SDL surface to RGBA with colours
 * multiplied by alpha, and the other methods keep to that form while they measure, cut, border,
 * outline or recolour it. Ink, Cut, Extruded and Grown leave the bitmap as it is, whereas the two
 * Make methods change it in place.
 */
#include "platform/graphics/Bitmap.h"

namespace glimmora {
namespace {

bool IsOnEdge(const Bitmap& shape, int x, int y) {
  if (shape.At(x, y).a == 0) return false;
  // Ink at the bitmap's border counts as edge, which also keeps the neighbour reads below inside
  // the bitmap.
  if (x == 0 || y == 0 || x == shape.Size.x - 1 || y == shape.Size.y - 1) return true;
  return std::min({shape.At(x - 1, y).a, shape.At(x + 1, y).a, shape.At(x, y - 1).a, shape.At(x, y + 1).a}) < 255;
}

// The pixel's coverage says how far the true edge lies beyond its centre, which keeps the grown edge smooth.
void StampDisc(Bitmap& target, GridPoint center, int radius, int coverage) {
  // The disc is clipped to the bitmap, so a shape needs an empty margin as wide as the radius to
  // grow in full.
  const GridPoint from = glm::max(center - radius, 0), to = glm::min(center + radius, target.Size - 1);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      Bitmap::Pixel& pixel = target.At(x, y);
      if (pixel.a == 255) continue;
      const float depth = static_cast<float>(radius) - glm::length(Vec2(x - center.x, y - center.y));
      // With radius 3 and coverage 128, a pixel 3 away gets 0 + 128. Taking the larger value lets
      // discs overlap in any order.
      pixel = Bitmap::Pixel(std::max(pixel.a, Saturate<uint8_t>(depth * 255 + static_cast<float>(coverage))));
    }
  }
}

}  // namespace

Bitmap Bitmap::Of(SDL_Surface& surface) {
  Bitmap bitmap({surface.w, surface.h});
  if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), surface.w * sizeof(Pixel)) != 0) {
    throw SdlError("Cannot convert a picture");
  }
  for (Pixel& pixel : bitmap.Pixels) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101.
    const auto times = [alpha = pixel.a](uint8_t channel) { return (channel * alpha + 127) / 255; };
    pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
  }
  return bitmap;
}

SDL_Rect Bitmap::Ink() const {
  // The maximum lies one past the last inked pixel, so it stays 0 only when there is no ink, and
  // the result is then an empty rectangle.
  GridPoint min = Size, max{0};
  for (int y = 0; y < Size.y; ++y) {
    for (int x = 0; x < Size.x; ++x) {
      if (At(x, y).a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  return max.x > 0 ? SDL_Rect{min.x, min.y, max.x - min.x, max.y - min.y} : SDL_Rect{};
}

Bitmap Bitmap::Cut(const SDL_Rect& part) const {
  Bitmap cut({part.w, part.h});
  // The part may reach beyond the bitmap; only the overlap is copied.
  for (int y = std::max(part.y, 0); y < std::min(part.y + part.h, Size.y); ++y) {
    for (int x = std::max(part.x, 0); x < std::min(part.x + part.w, Size.x); ++x) {
      cut.At(x - part.x, y - part.y) = At(x, y);
    }
  }
  return cut;
}

Bitmap Bitmap::Extruded() const {
  Bitmap larger(Size + 2);
  for (int y = 0; y < larger.Size.y; ++y) {
    // The clamp repeats the outer rows: at height 5, rows 0 and 1 both take row 0, and rows 5 and
    // 6 row 4. The bitmap must not be empty.
    const Pixel* row = &Pixels[std::clamp(y - 1, 0, Size.y - 1) * Size.x];
    larger.At(0, y) = row[0];
    std::copy_n(row, Size.x, &larger.At(1, y));
    larger.At(Size.x + 1, y) = row[Size.x - 1];
  }
  return larger;
}

Bitmap Bitmap::Grown(int radius) const {
  Bitmap grown = *this;
  for (int y = 0; y < Size.y; ++y) {
    for (int x = 0; x < Size.x; ++x) {
      // Edges are sought in the original, since stamped pixels would otherwise count as edges and
      // grow again.
      if (IsOnEdge(*this, x, y)) StampDisc(grown, {x, y}, radius, At(x, y).a);
    }
  }
  return grown;
}

void Bitmap::MakeGrey() {
  // The weights add up to 100, so the grey never exceeds the alpha: 200, 100, 50 gives 124.
  for (Pixel& pixel : Pixels) pixel.r = pixel.g = pixel.b = (30 * pixel.r + 59 * pixel.g + 11 * pixel.b) / 100;
}

void Bitmap::MakeSilhouette() {
  // With colours multiplied by alpha, equal channels mean white at that opacity.
  for (Pixel& pixel : Pixels) pixel = Pixel(pixel.a);
}

}  // namespace glimmora
