#include "platform/graphics/Svg.h"

#include <SDL_image.h>

#include <sstream>

#include "engine/services/Assets.h"

namespace glimmora {

// The loader's own scaling keeps the aspect, which leaves the last row or column half covered: a seam in every tile.
// So the picture gets a new opening tag that stretches it over whole pixels.
Surface RasteriseSvg(Sprite sprite, GridPoint size) {
  const std::string original = Assets::Get().Read(sprite.Path());
  std::ostringstream resized;
  resized << "<svg width='" << size.x << "' height='" << size.y << "' viewBox='0 0 " << sprite.Size().x << ' '
          << sprite.Size().y << "' preserveAspectRatio='none'>"
          << original.substr(original.find('>', original.find("<svg")) + 1);

  const std::string_view text = resized.view();
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())));
  Surface surface(IMG_LoadSVG_RW(stream.get()));
  if (!surface) throw AssetError("Broken picture " + sprite.Path());
  return surface;
}

}  // namespace glimmora
