/*
 * Paints its sprite with the pivot at the local origin: a size of 2 by 4 with pivot (0.5, 0) spans
 * -1 to 1 across and 0 to 4 upward.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpritePaint.h"

namespace glimmora {

void SpriteRenderer::Draw(Painter& painter) {
  const Vec2 size = Size == Vec2(0) ? Sprite.Size() / CanvasUnitsPerWorldUnit : Size;
  const Vec2 pivot = Object().Pivot;
  SpritePaint{.Picture = Sprite,
              .Area = {-size * pivot, size * (1.0f - pivot)},
              .Tint = Color,
              .Additive = Additive,
              .UnitSize = 1 / CanvasUnitsPerWorldUnit,
              .Offset = TextureOffset}
      .Draw(painter);
}

}  // namespace glimmora
