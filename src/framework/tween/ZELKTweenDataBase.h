#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// What a tweener drives. It must set its property from the progress alone, since it may be given the same one twice.
class ITweenData {
 public:
  virtual void UpdateProgress(float progress) = 0;

 protected:
  ~ITweenData() = default;
};

// Maps the progress of the tweener on its object onto one property.
class ZELKTweenDataBase : public Component, public ITweenData {
 protected:
  void OnEnable() override;
  void OnDisable() override;

  // A target that is left unset means the tween's own object.
  SceneObject& OrOwn(Node target) const { return target ? *target : Object(); }
  template <class T>
  T& OrOwn(Ref<T> target) const {
    return *(target ? target : Ref<T>(Object().Get<T>()));
  }
};

}  // namespace glimmora
