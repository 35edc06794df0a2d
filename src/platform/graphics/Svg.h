#pragma once

#include "engine/render/Sprite.h"
#include "platform/Sdl.h"

namespace glimmora {

// Fills exactly that many pixels. Throws AssetError for a picture that cannot be read.
Surface RasteriseSvg(Sprite sprite, GridPoint size);

}  // namespace glimmora
