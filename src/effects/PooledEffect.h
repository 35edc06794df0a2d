#pragma once

#include "framework/core/ReusableObject.h"

namespace glimmora {

// An effect that is idle in its class's pool whenever it is switched off. `T` is that class.
template <class T, class Base = Component>
class PooledEffect : public Base {
 public:
  static inline ReusableObject<T> Pool;

 private:
  void OnDisable() override {
    // One that was only hidden with its parent would come back with it, while it is in the pool.
    this->SetActive(false);
    Pool.Push(static_cast<T*>(this));
  }
};

}  // namespace glimmora
