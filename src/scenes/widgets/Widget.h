#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace glimmora {

namespace ui {
class Label;
struct TextMaterial;
}  // namespace ui

// Places of a parent's rectangle, for anchors, pivots and text alignment.
namespace side {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace side

namespace styling {
void Tint(SceneObject& object, Color color);
void MakeAdditive(SceneObject& object);
void BlockInput(SceneObject& object);
void Resize(SceneObject& object, Vec2 size);
void FontSize(SceneObject& object, float size);
void Align(SceneObject& object, Vec2 alignment);
void Wrap(SceneObject& object);
}  // namespace styling

// What the widget functions return: a reference to the new component, usable as its object too, with the means to
// place and style it in the same expression.
template <class T>
class Widget : public Ref<T> {
 public:
  Widget(T& target) : Ref<T>(target) {}

  SceneObject& Object() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return **this;
    } else {
      return (*this)->Object();
    }
  }
  operator Node() const requires(!std::is_same_v<T, SceneObject>) { return Object(); }

  Widget Named(std::string name) const { return Object().Name = std::move(name), *this; }
  Widget Hidden() const { return Object().SetActive(false), *this; }

  // From the anchor, which is the parent's middle unless it is set.
  Widget At(float x, float y) const { return Object().AnchoredPosition = {x, y}, *this; }
  Widget At(Vec2 anchor, float x, float y) const { return Object().AnchorMin = Object().AnchorMax = anchor, At(x, y); }
  Widget Pivot(Vec2 pivot) const { return Object().Pivot = pivot, *this; }
  Widget Size(float width, float height) const { return styling::Resize(Object(), {width, height}), *this; }
  Widget Size(float edge) const { return Size(edge, edge); }
  // Fills the parent, less a margin.
  Widget Stretch(float margin = 0) const { return Stretch(margin, margin, margin, margin); }
  Widget Stretch(float left, float top, float right, float bottom) const {
    Object().Stretch();
    return Object().SetOffsets({left, bottom}, {-right, -top}), *this;
  }
  // A band of the parent's full width along its top or bottom edge.
  Widget Dock(Vec2 edge, float height) const {
    Object().Stretch({0, edge.y}, {1, edge.y});
    return Object().SizeDelta.y = height, Pivot(edge);
  }
  Widget Scale(float scale) const { return Object().LocalScale = Vec3(scale), *this; }
  Widget Turn(float degrees) const { return Object().LocalRotation = Euler(0, 0, degrees), *this; }
  Widget Order(int order) const { return Object().SortingOrder = order, *this; }

  // For pictures and texts.
  Widget Tint(Color color) const { return styling::Tint(Object(), color), *this; }
  Widget Additive() const { return styling::MakeAdditive(Object()), *this; }
  Widget BlockInput() const { return styling::BlockInput(Object()), *this; }

  // For texts. One that has a size shrinks until it fits.
  Widget FontSize(float size) const { return styling::FontSize(Object(), size), *this; }
  Widget Align(Vec2 alignment) const { return styling::Align(Object(), alignment), *this; }
  Widget Wrap() const { return styling::Wrap(Object()), *this; }

  // Adds a component to the same object and returns that.
  template <class U>
  Widget<U> With() const {
    return Object().template Add<U>();
  }
  // Another component of the same object.
  template <class U>
  Widget<U> As() const {
    return *Ref<U>(Object().template Get<U>());
  }
};

}  // namespace glimmora
