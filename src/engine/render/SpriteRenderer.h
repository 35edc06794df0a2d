#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace glimmora {

// A visual with one tint.
class Graphic : public Visual {
 public:
  glimmora::Color Color;
  // Adds its light to what is behind it.
  bool Additive = false;
};

// A sprite in the world, placed by its object's pivot. With no sprite and a size, a plain rectangle.
class SpriteRenderer : public Graphic {
 public:
  glimmora::Sprite Sprite;
  // In world units; zero for the sprite's own size.
  Vec2 Size{0};
  // Shifts the picture by fractions of its size, wrapping round.
  Vec2 TextureOffset{0};

 private:
  void Draw(Painter& painter) override;
};

}  // namespace glimmora
