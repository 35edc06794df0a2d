#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace glimmora {

// The part of `Event` that does not depend on what it carries.
class EventBase {
 public:
  void RemoveAll(const Entity* owner);
  void Clear();
  bool HasListeners() const;

 protected:
  using MethodKey = std::array<char, sizeof(void (Entity::*)())>;

  struct Listener {
    std::optional<Entity::Id> Owner;
    std::optional<MethodKey> Method;
    bool Removed = false;

    bool IsLive() const { return !Removed && (!Owner || Entity::Find(*Owner)); }
  };

  template <class Method>
  static MethodKey KeyOf(Method method) {
    MethodKey key;
    std::memcpy(key.data(), &method, key.size());
    return key;
  }
  void Append(std::shared_ptr<Listener> listener);
  void RemoveMethod(const Entity* owner, MethodKey method);

  std::vector<std::shared_ptr<Listener>> listeners;
};

// Calls its listeners in the order added. One added during a raise waits for the next; one removed is not called.
// A handler may leave out the event's arguments.
template <class... Args>
class Event : public EventBase {
 public:
  // A method or a callable; the subscription ends with its owner. A method of one owner is bound at most once.
  template <class Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      const auto call = [owner, handler]([[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
          (owner->*handler)(args...);
        } else {
          (owner->*handler)();
        }
      };
      Append(std::make_shared<Bound>(Listener{owner->GetId(), KeyOf(handler)}, call));
    } else {
      Append(std::make_shared<Bound>(Listener{owner->GetId(), {}}, Adapt(std::move(handler))));
    }
  }

  // A listener without an owner stays until the event is cleared.
  template <class Handler>
  void Add(Handler handler) {
    Append(std::make_shared<Bound>(Listener{}, Adapt(std::move(handler))));
  }

  template <class Method>
  void Remove(const Entity* owner, Method method) {
    RemoveMethod(owner, KeyOf(method));
  }

  void operator()(Args... args) const {
    for (const auto& listener : std::vector(listeners)) {
      if (listener->IsLive()) static_cast<Bound&>(*listener).Call(args...);
    }
  }

  // Empties the event first, so that a listener may add the next one.
  void RaiseOnce(Args... args) { std::exchange(*this, {})(args...); }

 private:
  using Function = std::function<void(Args...)>;

  struct Bound : Listener {
    Bound(Listener identity, Function call) : Listener(identity), Call(std::move(call)) {}
    Function Call;
  };

  template <class Handler>
  static Function Adapt(Handler handler) {
    if constexpr (std::is_invocable_v<Handler, Args...>) {
      return handler;
    } else {
      return [handler](Args...) { handler(); };
    }
  }
};

}  // namespace glimmora
