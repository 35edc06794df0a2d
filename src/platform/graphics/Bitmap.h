#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "platform/Sdl.h"

namespace glimmora {

// Premultiplied pixels, row by row from the top.
struct Bitmap {
  // Red, green, blue and alpha.
  using Pixel = glm::u8vec4;

  explicit Bitmap(GridPoint size = {0, 0}, Pixel fill = Pixel(0)) : Size(size), Pixels(size.x * size.y, fill) {}
  // From a surface with straight alpha.
  static Bitmap Of(SDL_Surface& surface);

  GridPoint Size;
  std::vector<Pixel> Pixels;

  Pixel& At(int x, int y) { return Pixels[y * Size.x + x]; }
  Pixel At(int x, int y) const { return Pixels[y * Size.x + x]; }

  // The smallest rectangle that holds all that is not clear.
  SDL_Rect Ink() const;
  // The part may reach beyond the edges, where it is clear.
  Bitmap Cut(const SDL_Rect& part) const;
  // A pixel larger all round, with the edges repeated.
  Bitmap Extruded() const;
  // The white shape grown by a radius, within the same size.
  Bitmap Grown(int radius) const;

  void MakeGrey();
  void MakeSilhouette();
};

}  // namespace glimmora
