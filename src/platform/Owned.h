#pragma once

#include <memory>

namespace glimmora {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

// Owns a C library's object: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace glimmora
