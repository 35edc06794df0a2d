/*
 * Turns a circle or box into a world shape and tests shapes for overlap; colliders are registered
 * only while enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Registry.h"

namespace glimmora {

void Collider::OnEnable() {
  ++enabling;
  touching.clear();
  Registry<Collider>::Join(*this);
}

void Collider::OnDisable() { Registry<Collider>::Leave(*this); }

Collider::Shape Collider::WorldShape() const {
  const Mat4 toWorld = Object().ToWorld();
  const Vec2 center = toWorld * glm::vec4(Offset, 0, 1);
  // Column lengths give the scale without the rotation, so a turned box is tested as upright.
  const Vec2 scale{glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1]))};
  if (Radius > 0) return {center, Vec2(0), Radius * std::max(scale.x, scale.y)};
  return {center, Size * scale / 2.0f, 0};
}

bool Collider::Shape::Overlaps(const Shape& other) const {
  // Centres 5 apart with half widths 2 and 1 leave a gap of 2; overlap on this axis gives 0.
  const float gapX = std::max(std::abs(Center.x - other.Center.x) - HalfSize.x - other.HalfSize.x, 0.0f);
  const float gapY = std::max(std::abs(Center.y - other.Center.y) - HalfSize.y - other.HalfSize.y, 0.0f);
  const float reach = Radius + other.Radius;
  return gapX * gapX + gapY * gapY <= reach * reach;
}

bool Collider::Contains(Vec2 worldPoint) const { return WorldShape().Overlaps({worldPoint, Vec2(0), 0}); }

}  // namespace glimmora
