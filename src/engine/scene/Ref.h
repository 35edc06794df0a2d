#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace glimmora {

// Anything that the world owns and a `Ref` can name: a scene object or a component.
class Entity {
 public:
  struct Id {
    uint32_t Index = 0, Generation = 0;
    bool operator==(const Id&) const = default;
  };

  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  Id GetId() const { return id; }
  static Entity* Find(Id id) {
    return id.Index < slots.size() && slots[id.Index].Generation == id.Generation ? slots[id.Index].Target : nullptr;
  }
  [[noreturn]] static void FailOnEmptyRef(const std::type_info& type);

 private:
  struct Slot {
    Entity* Target;
    uint32_t Generation;
  };

  static inline std::vector<Slot> slots;
  static inline std::vector<uint32_t> freeSlots;
  Id id;
};

// A reference that reads as empty once its target is destroyed. Following an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id(target ? target->GetId() : Entity::Id{}) {}
  Ref(T& target) : id(target.GetId()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(Ref<U> other) : id(other.GetId()) {}

  T* Get() const { return static_cast<T*>(Entity::Find(id)); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) Entity::FailOnEmptyRef(typeid(T));
    return *target;
  }

  Entity::Id GetId() const { return id; }
  explicit operator bool() const { return Entity::Find(id) != nullptr; }
  friend bool operator==(Ref a, Ref b) { return Entity::Find(a.id) == Entity::Find(b.id); }

 private:
  Entity::Id id;
};

}  // namespace glimmora
