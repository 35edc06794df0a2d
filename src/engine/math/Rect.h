/*
 * Describes an upright rectangle by two corners, whose order is not enforced.
 */
#pragma once

#include "engine/math/Math.h"

namespace glimmora {

struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return Max - Min; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  Vec2 Center() const { return (Min + Max) / 2.0f; }
  // (0, 0) is Min and (1, 1) is Max.
  Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }

  // The negated form also reports NaN corners as empty.
  bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
  // Disjoint rectangles give Max below Min: 0 to 1 with 2 to 3 yields Min 2, Max 1, which IsEmpty
  // reports.
  Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace glimmora
