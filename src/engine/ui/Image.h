#pragma once

#include "engine/render/SpriteRenderer.h"

namespace glimmora {
struct SpritePaint;
}

namespace glimmora::ui {

enum class EFillMethod {
  // From the left. A nine-slice is drawn narrower rather than cut, so that it keeps its ends.
  Horizontal,
  // Clockwise from the top.
  Radial,
};

// A sprite over its object's rectangle; nine-sliced if the sprite has a border. With no sprite, a plain colour.
class Image : public Graphic {
 public:
  glimmora::Sprite Sprite;
  float FillAmount = 1;
  EFillMethod FillMethod = EFillMethod::Horizontal;
  // Fits the sprite into the rectangle without distorting it.
  bool PreserveAspect = false;
  // Repeats the sprite at its own size.
  bool Tiled = false;
  // Shifts the picture by fractions of its size, wrapping round.
  Vec2 TextureOffset{0};

  void SetNativeSize() { Object().SetSize(Sprite.Size()); }
  SpritePaint Paint(const Rect& bounds) const;

 private:
  void Draw(Painter& painter) override;
};

}  // namespace glimmora::ui
