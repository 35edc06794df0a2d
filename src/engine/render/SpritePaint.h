#pragma once

#include "engine/render/Painter.h"

namespace glimmora {

// One drawing of a sprite into a local rectangle: stretched, nine-sliced or tiled.
struct SpritePaint {
  // An empty sprite paints the plain colour.
  Sprite Picture;
  Rect Area;
  Color Tint;
  bool Additive = false;
  bool Silhouette = false;
  // Local units per canvas unit of the sprite; it sizes a nine-slice's edges.
  float UnitSize = 1;
  // Repeats the sprite at this size; zero for once over the area.
  Vec2 TileSize{0};
  // Shifts the picture by fractions of its size, wrapping round.
  Vec2 Offset{0};
  std::span<const HalfPlane> Cuts;

  void Draw(Painter& painter) const;
};

}  // namespace glimmora
