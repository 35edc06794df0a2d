#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// A trigger area. A box stays upright whatever the object's rotation; both shapes follow its world scale.
class Collider : public Component {
 public:
  std::string Layer;
  // The layer whose colliders this one reports to its object's components; empty for none.
  std::string Detects;
  Vec2 Offset{0};
  // A box of this size, unless a radius makes it a circle.
  Vec2 Size{0};
  float Radius = 0;

  bool Contains(Vec2 worldPoint) const;

 private:
  friend class Physics;

  // Both shapes as one: all points within `Radius` of a box.
  struct Shape {
    Vec2 Center, HalfSize;
    float Radius;

    bool Overlaps(const Shape& other) const;
  };

  void OnEnable() override;
  void OnDisable() override;
  Shape WorldShape() const;
  bool MakesContacts() const { return IsRunning() && !Object().IsDoomed(); }

  // A collider that is switched off and on again is new to those that it overlapped.
  struct Touch {
    Ref<Collider> Other;
    int OtherEnabling;
    bool operator==(const Touch&) const = default;
  };
  std::vector<Touch> touching;
  int enabling = 0;
};

}  // namespace glimmora
