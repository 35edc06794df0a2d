#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// Base of a manager of which there is one. `T` is the manager's own class.
template <class T>
class ZELKSingleton : public Component {
 public:
  // Empty until a manager has woken, and again once it is destroyed.
  static inline Ref<T> Instance;

 protected:
  // The first thing that a manager does when it wakes. A second one removes its own object.
  void SetAsSingleton(Ref<T> instance, bool doNotDestroyOnLoad) {
    if (!Instance) {
      Instance = instance;
    } else if (Instance != instance) {
      Object().Destroy();
    }
    if (doNotDestroyOnLoad) Object().KeepAcrossScenes();
  }
};

}  // namespace glimmora
