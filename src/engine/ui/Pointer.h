#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Visual.h"

namespace glimmora::ui {

// A visual that answers the pointer. An event goes to the topmost object that takes input, and from there up
// its parents to the first control that wants it.
class Control : public Visual {
 public:
  Control() { TakesInput = true; }

  // Each of these three returns whether the control takes the event.
  virtual bool OnPress(Vec2 /*point*/) { return false; }
  // The pointer has moved too far for a click.
  virtual bool OnBeginDrag(Vec2 /*pressPoint*/, Vec2 /*point*/) { return false; }
  virtual bool OnWheel(float /*notches*/) { return false; }

  // The press is over. It is a click if the pointer was released on this control without a drag.
  virtual void OnRelease(bool /*isClick*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnEndDrag() {}

 protected:
  Vec2 ScreenToLocal(Vec2 point) const;
};

// The topmost object that takes input at a screen point, or none.
Node ObjectAt(Vec2 point);
// The middle of an object's rectangle as its layer's camera, or the given one, shows it.
Vec2 ScreenPointOf(const SceneObject& object);
Vec2 ScreenPointOf(const SceneObject& object, const Camera& camera);

void DispatchPointer();

}  // namespace glimmora::ui
