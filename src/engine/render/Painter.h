#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Visual.h"
#include "engine/services/Pictures.h"

namespace glimmora {

// Keeps the points p for which dot(Normal, p) >= Distance.
struct HalfPlane {
  Vec2 Normal;
  float Distance;

  static HalfPlane Through(Vec2 point, Vec2 normal) { return {normal, glm::dot(normal, point)}; }
};

struct CornerColors {
  Color TopLeft, TopRight, BottomLeft, BottomRight;

  static CornerColors All(Color color) { return {color, color, color, color}; }
  static CornerColors Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }
};

// Turns quads in an object's local space into the draw list's triangles. It clips them itself, so that a scroll
// view does not break a batch.
class Painter {
 public:
  explicit Painter(DrawList& list) : list(list) {}

  DrawState State;

  void Quad(const Rect& local, const AtlasRegion& region, const CornerColors& colors, bool additive,
            std::span<const HalfPlane> cuts = {});
  // Blurs all that is drawn so far.
  void Blur(float radiusPixels);

  // Pixels per local unit, along the axis that is larger on screen.
  float PixelScale() const;
  // Whether any of a local rectangle may be seen.
  bool CanSee(const Rect& local) const;
  // Rounds a magnification to one of a few steps, so that an animation does not rasterise at every size.
  static float RasterStep(float magnification);

 private:
  DrawList& list;
};

}  // namespace glimmora
