/*
 * Turns textured quads into clipped, premultiplied triangles and gathers them into batches.
 * DrawFrame sets the painter's State for each visible item and lets the item draw itself; its
 * calls to Quad end in Emit, which appends to the shared list. A whole quad inside the clip goes
 * straight there, while others pass through a Polygon that is cut by one half plane at a time.
 * Order is kept throughout, since later triangles cover earlier ones.
 */
#include "engine/render/Painter.h"

#include "engine/render/Screen.h"

namespace glimmora {
namespace {

struct Corner {
  Vec2 Position, Uv;
  Color Tint;
};

// A quad gains at most one corner from each cut.
struct Polygon {
  // Room for the quad's 4 corners, the 4 edges of the clip and 4 cuts by the caller.
  std::array<Corner, 12> Corners;
  int Count = 0;

  void Add(const Corner& corner) {
    if (Count < std::ssize(Corners)) Corners[Count++] = corner;
  }
  std::span<Corner> All() { return std::span(Corners).first(Count); }

  void Cut(const HalfPlane& plane) {
    const auto depth = [&](const Corner& corner) { return glm::dot(plane.Normal, corner.Position) - plane.Distance; };
    if (std::ranges::all_of(All(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;
    Polygon kept;
    for (int i = 0; i < Count; ++i) {
      const Corner &a = Corners[i], &b = Corners[(i + 1) % Count];
      if (depth(a) >= 0) kept.Add(a);
      if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
      // Depth changes evenly along an edge, so depths of 3 and -1 put the crossing at 3 / 4 of the
      // way from a to b. Texture position and tint are mixed by the same share, which keeps the
      // picture in place.
      const float t = depth(a) / (depth(a) - depth(b));
      kept.Add({Lerp(a.Position, b.Position, t), Lerp(a.Uv, b.Uv, t), Lerp(a.Tint, b.Tint, t)});
    }
    *this = kept;
  }
};

uint8_t ToByte(float value) { return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0; }

std::array<uint8_t, 4> Premultiply(Color color, const DrawState& state, bool additive) {
  // Taken before the mix with grey, so that the mix cannot change the opacity.
  const float alpha = Clamp01(color.a * state.Alpha);
  if (state.Grey > 0) {
    const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    color = Lerp(color, Color{luminance, luminance, luminance}, state.Grey);
  }
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive ? 0 : alpha)};
}

Vec2 Project(const Mat4& m, Vec2 p) {
  return {m[0].x * p.x + m[1].x * p.y + m[3].x, m[0].y * p.x + m[1].y * p.y + m[3].y};
}

// Corners in screen points, around a polygon.
void Emit(DrawList& list, const DrawState& state, std::span<const Corner> corners, int page, bool additive) {
  // A batch that has no indices yet, as Blur leaves behind, takes on the page of the next quad
  // instead of being followed by another batch.
  if (list.Batches.empty() || (list.Batches.back().Page != page && list.Batches.back().IndexCount > 0)) {
    list.Batches.push_back({.FirstIndex = static_cast<int>(list.Indices.size())});
  }
  const int count = static_cast<int>(corners.size());
  list.Batches.back().Page = page;
  // A fan over n corners has n - 2 triangles: 5 corners give 9 indices.
  list.Batches.back().IndexCount += 3 * (count - 2);

  const int first = static_cast<int>(list.Vertices.size());
  for (const Corner& corner : corners) {
    // Screen points count up from the lower edge, the list's vertices down from the upper one.
    list.Vertices.push_back({{corner.Position.x, Screen::Size().y - corner.Position.y},
                             Premultiply(corner.Tint, state, additive),
                             {Clamp01(corner.Uv.x), Clamp01(corner.Uv.y)}});
  }
  for (int i = 2; i < count; ++i) {
    for (int index : {first, first + i - 1, first + i}) list.Indices.push_back(index);
  }
}

}  // namespace

void Painter::Quad(const Rect& local, const AtlasRegion& region, const CornerColors& colors, bool additive,
                   std::span<const HalfPlane> cuts) {
  if (local.IsEmpty()) return;
  const Rect& uv = region.Uv;
  // Texture coordinates run downward, so the bottom corners take the larger v.
  std::array<Corner, 4> corners{{{local.Min, {uv.Min.x, uv.Max.y}, colors.BottomLeft},
                                 {{local.Max.x, local.Min.y}, uv.Max, colors.BottomRight},
                                 {local.Max, {uv.Max.x, uv.Min.y}, colors.TopRight},
                                 {{local.Min.x, local.Max.y}, uv.Min, colors.TopLeft}}};

  // Most quads are whole and on the screen, and need no polygon to be cut.
  if (cuts.empty()) {
    bool inside = true;
    std::array<Corner, 4> projected = corners;
    for (Corner& corner : projected) {
      corner.Position = Project(State.ToScreen, corner.Position);
      inside &= State.Clip.Contains(corner.Position);
    }
    if (inside) return Emit(list, State, projected, region.Page, additive);
  }

  Polygon polygon;
  for (const Corner& corner : corners) polygon.Add(corner);
  // The caller's cuts are in local space and must come before the projection; the clip is in
  // pixels and must come after it.
  for (const HalfPlane& cut : cuts) polygon.Cut(cut);
  for (Corner& corner : polygon.All()) corner.Position = Project(State.ToScreen, corner.Position);
  polygon.Cut({{1, 0}, State.Clip.Min.x});
  polygon.Cut({{0, 1}, State.Clip.Min.y});
  // The upper bounds are negated to fit the form of a half plane: x <= 500 becomes -x >= -500.
  polygon.Cut({{-1, 0}, -State.Clip.Max.x});
  polygon.Cut({{0, -1}, -State.Clip.Max.y});
  if (polygon.Count >= 3) Emit(list, State, polygon.All(), region.Page, additive);
}

void Painter::Blur(float radiusPixels) {
  if (radiusPixels <= 0) return;
  list.Batches.push_back({.FirstIndex = static_cast<int>(list.Indices.size()), .BlurBefore = radiusPixels});
}

float Painter::PixelScale() const {
  return std::max(glm::length(Vec2(State.ToScreen[0])), glm::length(Vec2(State.ToScreen[1])));
}

bool Painter::CanSee(const Rect& local) const {
  // The upright box around a turned rectangle: each side adds its own reach along both screen
  // axes.
  const Vec2 extent =
      glm::abs(Vec2(State.ToScreen[0])) * local.Width() + glm::abs(Vec2(State.ToScreen[1])) * local.Height();
  return !Rect::Around(Project(State.ToScreen, local.Center()), extent).Intersection(State.Clip).IsEmpty();
}

// Steps of the square root of two, from a quarter to double, leaning toward the sharper one.
float Painter::RasterStep(float magnification) {
  for (float step : {0.25f, 0.3536f, 0.5f, 0.7071f, 1.0f, 1.4142f}) {
    // A step may be stretched by up to 15%: 1.1 stays at 1, while 1.2 moves on to 1.4142.
    if (magnification <= step * 1.15f) return step;
  }
  return 2;
}

void DrawFrame(DrawList& list) {
  list.Vertices.clear();
  list.Indices.clear();
  list.Batches.clear();
  Painter painter(list);
  for (const VisibleItem& item : CollectVisuals(true)) {
    if (item.State.Alpha <= 0) continue;
    // Set anew for each item, because a visual may change the state while it draws.
    painter.State = item.State;
    item.Source->Draw(painter);
  }
}

}  // namespace glimmora
