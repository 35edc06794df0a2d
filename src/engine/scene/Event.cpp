/*
 * Maintains an event's subscriptions; a raise walks a copy of the list, so removal marks the
 * shared listeners, and a later Append drops the dead ones.
 */
#include "engine/scene/Event.h"

#include <algorithm>

namespace glimmora {

void EventBase::Append(std::shared_ptr<Listener> listener) {
  std::erase_if(listeners, [](const auto& other) { return !other->IsLive(); });
  const auto same = [&](const auto& other) {
    return other->Owner == listener->Owner && other->Method == listener->Method;
  };
  // Callables carry no method key, so adding one twice makes it run twice.
  if (listener->Method && std::ranges::any_of(listeners, same)) return;
  listeners.push_back(std::move(listener));
}

void EventBase::RemoveMethod(const Entity* owner, MethodKey method) {
  for (const auto& listener : listeners)
    listener->Removed |= listener->Owner == owner->GetId() && listener->Method == method;
}

void EventBase::RemoveAll(const Entity* owner) {
  for (const auto& listener : listeners) listener->Removed |= listener->Owner == owner->GetId();
}

void EventBase::Clear() {
  // Emptying the list alone would not stop a raise already under way.
  for (const auto& listener : listeners) listener->Removed = true;
  listeners.clear();
}

bool EventBase::HasListeners() const {
  return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsLive(); });
}

}  // namespace glimmora
