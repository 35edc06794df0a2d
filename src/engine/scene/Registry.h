#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace glimmora {

// The running components of one class, in the order they were enabled.
template <class T>
class Registry {
 public:
  static void Join(T& component) { All().push_back(component); }
  static void Leave(T& component) { std::erase(All(), Ref<T>(component)); }

  static std::vector<Ref<T>>& All() {
    static std::vector<Ref<T>> members;
    // A world that ends takes its components along without their hooks.
    if (!members.empty() && !members.front()) members.clear();
    return members;
  }
};

}  // namespace glimmora
