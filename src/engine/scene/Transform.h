#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

namespace glimmora {

// Where an object is. Every object is also a rectangle anchored in its parent's; in the world both have no size,
// so that the anchored position is simply the local one.
class Transform : public Entity {
 public:
  // Fractions of the parent's rectangle. Anchors that lie apart stretch the rectangle between them.
  Vec2 AnchorMin{0.5f}, AnchorMax{0.5f};
  // The fraction of its own rectangle about which the object is placed, turned and scaled.
  Vec2 Pivot{0.5f};
  Vec2 AnchoredPosition{0};
  // The size beyond the distance between the anchors.
  Vec2 SizeDelta{0};
  Quat LocalRotation = NoRotation;
  Vec3 LocalScale{1};

  Vec2 Size() const { return SizeIn(ParentRect()); }
  Rect LocalRect() const { return RectIn(ParentRect()); }
  void SetSize(Vec2 size);

  // From the lower left anchor to that corner, and from the upper right anchor to that one.
  Vec2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
  Vec2 OffsetMax() const { return AnchoredPosition + SizeDelta * (1.0f - Pivot); }
  void SetOffsets(Vec2 min, Vec2 max);
  // Fills the space between the anchors exactly.
  void Stretch(Vec2 anchorMin = {0, 0}, Vec2 anchorMax = {1, 1});

  Vec3 LocalPosition() const { return PositionIn(ParentRect()); }
  void SetLocalPosition(Vec3 position);

  // In world space.
  Vec3 Position() const { return ToWorld()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Mat4 ToWorld() const;
  Vec3 WorldToLocal(Vec3 point) const;

  // For walks from the top, which already know the parent's rectangle.
  Rect RectIn(const Rect& parentRect) const;
  Mat4 MatrixIn(const Rect& parentRect) const;

 protected:
  Transform* parent = nullptr;

 private:
  Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
  Vec2 SizeIn(const Rect& parentRect) const { return parentRect.Size() * (AnchorMax - AnchorMin) + SizeDelta; }
  Vec2 AnchorIn(const Rect& parentRect) const { return parentRect.At(AnchorMin + (AnchorMax - AnchorMin) * Pivot); }
  Vec3 PositionIn(const Rect& parentRect) const { return {AnchorIn(parentRect) + AnchoredPosition, z}; }
  Mat4 ToWorld(Rect& ownRect) const;

  float z = 0;
};

}  // namespace glimmora
