#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace glimmora {

// The idle objects of one pooled class, which pushes itself here whenever it is switched off.
template <class T>
class ReusableObject {
 public:
  // The oldest idle object, still switched off, or else a new copy of the template.
  T& Get(const Template& build, Node parent) {
    while (!Queue.empty()) {
      const Ref<T> idle = Queue.front();
      Queue.pop_front();
      // An object that is destroyed is switched off first, so the pool may name ones that are gone.
      if (idle) return *idle;
    }
    return parent->Instantiate<T>(build);
  }

  void Push(Ref<T> object) { Queue.push_back(object); }
  void Clear() { Queue.clear(); }

 private:
  std::deque<Ref<T>> Queue;
};

}  // namespace glimmora
