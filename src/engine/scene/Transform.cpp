/*
 * Converts between anchored rectangles, local space and world space. ToWorld climbs to the root
 * and builds the matrices on the way back, handing each rectangle down because a child's anchors
 * are measured against it.
 */
#include "engine/scene/Transform.h"

namespace glimmora {

// In a parent 200 wide, anchors at 0.25 and 0.75 already span 100, so a width of 150 stores 50.
void Transform::SetSize(Vec2 size) { SizeDelta = size - ParentRect().Size() * (AnchorMax - AnchorMin); }

void Transform::SetOffsets(Vec2 min, Vec2 max) {
  SizeDelta = max - min;
  AnchoredPosition = min + SizeDelta * Pivot;
}

void Transform::Stretch(Vec2 anchorMin, Vec2 anchorMax) {
  AnchorMin = anchorMin;
  AnchorMax = anchorMax;
  SetOffsets({0, 0}, {0, 0});
}

void Transform::SetLocalPosition(Vec3 position) {
  AnchoredPosition = Vec2(position) - AnchorIn(ParentRect());
  z = position.z;
}

void Transform::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->WorldToLocal(position) : position); }

Quat Transform::Rotation() const { return parent ? parent->Rotation() * LocalRotation : LocalRotation; }

void Transform::SetRotation(Quat rotation) {
  // Rotation() multiplies by the parent's rotation again, which cancels this inverse.
  LocalRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

Vec3 Transform::WorldToLocal(Vec3 point) const {
  const Mat4 toWorld = ToWorld();
  // Every point of an object scaled to nothing lies at its origin.
  if (!std::isnormal(glm::determinant(toWorld))) return Vec3(0);
  return glm::inverse(toWorld) * glm::vec4(point, 1);
}

Rect Transform::RectIn(const Rect& parentRect) const {
  const Vec2 size = SizeIn(parentRect);
  // The local origin is the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {-size * Pivot, size * (1.0f - Pivot)};
}

Mat4 Transform::MatrixIn(const Rect& parentRect) const {
  Mat4 matrix = LocalRotation == NoRotation ? Mat4(1) : glm::mat4_cast(LocalRotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= LocalScale[axis];
  matrix[3] = glm::vec4(PositionIn(parentRect), 1);
  return matrix;
}

Mat4 Transform::ToWorld() const {
  Rect rect;
  return ToWorld(rect);
}

Mat4 Transform::ToWorld(Rect& ownRect) const {
  Rect parentRect;
  const Mat4 above = parent ? parent->ToWorld(parentRect) : Mat4(1);
  ownRect = RectIn(parentRect);
  const bool onlyGroups = LocalRotation == NoRotation && LocalScale == Vec3(1) && PositionIn(parentRect) == Vec3(0);
  // An object that only groups others would multiply by the identity, so that step is skipped.
  return onlyGroups ? above : above * MatrixIn(parentRect);
}

}  // namespace glimmora
