#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "platform/graphics/Bitmap.h"

namespace glimmora {

// A square texture that fills with pictures from the top down.
class AtlasPage {
 public:
  AtlasPage(SDL_Renderer& renderer, int side);

  // Where the picture now lies, in texture coordinates; none when there is no room for it.
  std::optional<Rect> Add(const Bitmap& picture);
  void Clear();

  int Side() const { return side; }
  // A white spot, which every page has.
  Rect White() const { return white; }
  SDL_Texture* GetTexture() const { return texture.get(); }

 private:
  std::optional<GridPoint> Reserve(GridPoint size);

  int side;
  Texture texture;
  // How far down each narrow column is taken.
  std::vector<int> depths;
  Rect white;
};

}  // namespace glimmora
