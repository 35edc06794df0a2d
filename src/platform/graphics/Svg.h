#pragma once

#include "engine/render/Sprite.h"
#include "platform/graphics/Bitmap.h"

namespace glimmora {

// Fills exactly that many pixels. Throws AssetError for a picture that cannot be read.
Bitmap RasteriseSvg(Sprite sprite, GridPoint size);

}  // namespace glimmora
