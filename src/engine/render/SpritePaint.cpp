/*
 * Paints a sprite into a rectangle as one or more quads. Draw skips what cannot be seen and picks
 * the variants; DrawVariant fetches a raster that suits the size on screen, then hands over to the
 * sliced, the tiled or the plain form. A border takes precedence over tiling.
 */
#include "engine/render/SpritePaint.h"

#include "engine/render/Screen.h"

namespace glimmora {
namespace {

// An area too small for the edges shrinks them, both ways alike, so that corners stay round.
float EdgeScale(const SpritePaint& paint) {
  const Sprite::Border border = paint.Picture.GetBorder();
  // At least 1, so a picture without borders on one axis does not divide by zero.
  const Vec2 edges = glm::max(Vec2(border.Left + border.Right, border.Top + border.Bottom), Vec2(1));
  // Left and right edges of 40 together in an area 20 wide give a scale of at most 0.5.
  return std::min({paint.UnitSize, paint.Area.Width() / edges.x, paint.Area.Height() / edges.y});
}

void DrawSliced(const SpritePaint& paint, Painter& painter, const AtlasRegion& region, const CornerColors& colors) {
  const auto [left, top, right, bottom] = paint.Picture.GetBorder();
  const Vec2 size = paint.Picture.Size();
  const Rect& area = paint.Area;
  const float scale = EdgeScale(paint);
  const float x[] = {area.Min.x, area.Min.x + left * scale, area.Max.x - right * scale, area.Max.x};
  // Runs from the top down to match v, which is why a cell's lower side is y[row + 1].
  const float y[] = {area.Max.y, area.Max.y - top * scale, area.Min.y + bottom * scale, area.Min.y};
  const float u[] = {0, left / size.x, 1 - right / size.x, 1};
  const float v[] = {0, top / size.y, 1 - bottom / size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect uv{region.Uv.At({u[column], v[row]}), region.Uv.At({u[column + 1], v[row + 1]})};
      painter.Quad({{x[column], y[row + 1]}, {x[column + 1], y[row]}}, {region.Page, uv}, colors, paint.Additive,
                   paint.Cuts);
    }
  }
}

Vec2 TileOf(const SpritePaint& paint) { return paint.TileSize == Vec2(0) ? paint.Area.Size() : paint.TileSize; }

void DrawTiled(const SpritePaint& paint, Painter& painter, const AtlasRegion& region, const CornerColors& colors) {
  const Vec2 tile = TileOf(paint);
  // Starts up to one tile before the area: an offset of 0.25 with tiles of 100 starts 25 before
  // it, and -0.25 wraps to 75. An area 100 wide then needs 2 columns.
  const Vec2 first = paint.Area.Min - glm::fract(paint.Offset) * tile;
  const GridPoint count = glm::ceil((paint.Area.Max - first) / tile);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner = first + tile * Vec2(column, row);
      const Rect part = paint.Area.Intersection({corner, corner + tile});
      // Tiles at the rim are cut to the area, and their texture is cut by the same fractions; v is
      // flipped because it runs downward.
      const Vec2 from = (part.Min - corner) / tile, to = (part.Max - corner) / tile;
      const Rect uv{region.Uv.At({from.x, 1 - to.y}), region.Uv.At({to.x, 1 - from.y})};
      painter.Quad(part, {region.Page, uv}, colors, paint.Additive, paint.Cuts);
    }
  }
}

void DrawVariant(const SpritePaint& paint, Painter& painter, ESpriteVariant variant, float alpha) {
  const bool sliced = paint.Picture.IsSliced();
  const Vec2 stretch = TileOf(paint) / paint.Picture.Size();
  // Screen pixels per canvas unit of the picture. A slice goes by its edges, since its middle may
  // stretch freely.
  const float shown = painter.PixelScale() * (sliced ? EdgeScale(paint) : std::max(stretch.x, stretch.y));
  const float scale = Screen::Scale() * Painter::RasterStep(shown / Screen::Scale());
  const AtlasRegion region = Pictures::Get().Picture(paint.Picture, scale, variant);
  const auto colors = CornerColors::All(paint.Tint.WithAlpha(paint.Tint.a * alpha));

  if (sliced) return DrawSliced(paint, painter, region, colors);
  // An offset without a tile size wraps the picture within the area, as a single tile that is
  // shifted.
  if (paint.TileSize != Vec2(0) || paint.Offset != Vec2(0)) return DrawTiled(paint, painter, region, colors);
  painter.Quad(paint.Area, region, colors, paint.Additive, paint.Cuts);
}

}  // namespace

void SpritePaint::Draw(Painter& painter) const {
  if (Tint.a <= 0 || Area.IsEmpty() || !painter.CanSee(Area)) return;
  if (!Picture) return painter.Quad(Area, Pictures::Get().Blank(), CornerColors::All(Tint), Additive, Cuts);
  if (Silhouette) return DrawVariant(*this, painter, ESpriteVariant::Silhouette, 1);

  const float grey = painter.State.Grey;
  if (grey < 1) DrawVariant(*this, painter, ESpriteVariant::Colored, 1);
  // Laid over the full coloured picture: a grey of 0.3 covers it with the grey one at 30% opacity.
  if (grey > 0) DrawVariant(*this, painter, ESpriteVariant::Grey, grey);
}

}  // namespace glimmora
