#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "platform/graphics/Bitmap.h"

namespace glimmora {

// A square texture that fills with pictures from the top down.
class AtlasPage {
 public:
  AtlasPage(SDL_Renderer& renderer, int side);

  // A free place of that size, in texels; none when there is no room.
  std::optional<SDL_Rect> Reserve(GridPoint size);
  void Write(const SDL_Rect& place, const Bitmap& picture);
  // Leaves this page as the renderer's target.
  void Copy(const SDL_Rect& place, const AtlasPage& source, const SDL_Rect& sourcePlace);
  void Clear();

  Rect UvOf(const SDL_Rect& place) const;
  int Side() const { return side; }
  // A white spot, which every page has.
  Rect White() const { return white; }
  SDL_Texture* GetTexture() const { return texture.get(); }

 private:
  SDL_Renderer* renderer;
  int side;
  Texture texture;
  // How far down each narrow column is taken.
  std::vector<int> depths;
  Rect white;
};

}  // namespace glimmora
