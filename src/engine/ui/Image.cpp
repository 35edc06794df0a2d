/*
 * Draws a sprite whole or partly filled, by cutting its paint with half planes. Paint holds the
 * settings common to every fill, and Draw then picks the cuts.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/render/SpritePaint.h"

namespace glimmora::ui {
namespace {

void DrawCut(SpritePaint paint, Painter& painter, std::initializer_list<HalfPlane> cuts) {
  paint.Cuts = cuts;
  paint.Draw(painter);
}

// Only a convex piece can be cut out, so the two halves of the dial are drawn apart.
void DrawRadial(const SpritePaint& paint, Painter& painter, float amount) {
  const Vec2 center = paint.Area.Center();
  const float angle = 2 * std::numbers::pi_v<float> * amount;
  // Keeps the side that the hand has passed. At 0.25 the normal is (0, 1), the upper half, which
  // leaves the upper right quarter of the right half.
  const auto beforeHand = HalfPlane::Through(center, {-std::cos(angle), std::sin(angle)});
  const auto right = HalfPlane::Through(center, {1, 0}), left = HalfPlane::Through(center, {-1, 0});
  if (amount <= 0.5f) return DrawCut(paint, painter, {right, beforeHand});
  DrawCut(paint, painter, {right});
  DrawCut(paint, painter, {left, beforeHand});
}

}  // namespace

SpritePaint Image::Paint(const Rect& bounds) const {
  SpritePaint paint{.Picture = Sprite, .Area = bounds, .Tint = Color, .Additive = Additive, .Offset = TextureOffset};
  if (Tiled) paint.TileSize = Sprite.Size();
  if (PreserveAspect && Sprite && !Sprite.IsSliced()) {
    const Vec2 room = bounds.Size() / Sprite.Size();
    // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle becomes 200
    // by 100.
    paint.Area = Rect::Around(bounds.Center(), Sprite.Size() * std::min(room.x, room.y));
  }
  return paint;
}

void Image::Draw(Painter& painter) {
  if (!(FillAmount > 0)) return;
  SpritePaint paint = Paint(painter.State.Bounds);
  if (FillAmount >= 1) return paint.Draw(painter);
  if (FillMethod == EFillMethod::Radial) return DrawRadial(paint, painter, FillAmount);

  // Taken before the area is narrowed, since it is a share of the full width.
  const Vec2 end = paint.Area.At({FillAmount, 1});
  if (Sprite.IsSliced()) {
    const Sprite::Border border = Sprite.GetBorder();
    // Never narrower than both ends together. With borders of 20 and an end at 10, the area stays
    // 40 wide and the cut below trims it.
    paint.Area.Max.x = std::max(end.x, std::min(paint.Area.Min.x + border.Left + border.Right, paint.Area.Max.x));
  }
  DrawCut(paint, painter, {HalfPlane::Through(end, {-1, 0})});
}

}  // namespace glimmora::ui
