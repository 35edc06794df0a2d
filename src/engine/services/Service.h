#pragma once

#include <stdexcept>

namespace glimmora {

// Base of the interfaces through which outside things reach the engine. The world provides them for its lifetime.
template <class T>
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  virtual ~Service() = default;

  static T& Get() {
    if (!provided) throw std::logic_error("A service was used while no world exists");
    return *provided;
  }
  static void Provide(T* service) { provided = service; }

 private:
  static inline T* provided = nullptr;
};

}  // namespace glimmora
