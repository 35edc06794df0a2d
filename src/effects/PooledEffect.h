#pragma once

#include "framework/core/ReusableObject.h"

namespace glimmora {

// Switched off, an effect is idle in its pool. One that was only hidden with its parent would come back with it,
// while it is in the pool, so it is switched off itself as well.
template <class T>
void ReturnToPool(T& effect, ReusableObject<T>& pool) {
  effect.SetActive(false);
  pool.Push(&effect);
}

// An effect that is idle in its class's pool whenever it is switched off. `T` is that class.
template <class T, class Base = Component>
class PooledEffect : public Base {
 public:
  static inline ReusableObject<T> Pool;

 private:
  void OnDisable() override { ReturnToPool(static_cast<T&>(*this), Pool); }
};

}  // namespace glimmora
