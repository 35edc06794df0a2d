/*
 * Finds colliders under a screen point, and steps trigger contacts in two passes. Step first
 * rebuilds each detector's list of overlaps and collects the new ones, then calls the listeners.
 * Listeners therefore run only when no shape or list is still being worked on.
 */
#include "engine/physics/Physics.h"

#include <map>

#include "engine/scene/Registry.h"

namespace glimmora {

Ref<Collider> Physics::Raycast(const Camera& camera, Vec2 screenPoint, const std::string& layer) {
  const Vec2 point = camera.ScreenToWorld(screenPoint);
  for (Ref<Collider> collider : Registry<Collider>::All()) {
    if (collider->Layer == layer && collider->MakesContacts() && collider->Contains(point)) return collider;
  }
  return {};
}

void Physics::Step() {
  const auto& colliders = Registry<Collider>::All();

  // A layer is placed in the world only when something asks for it.
  std::map<std::string_view, std::vector<std::pair<Collider*, Collider::Shape>>> layers;
  const auto shapesOn = [&](const std::string& layer) -> const auto& {
    // Later lookups return the cached shapes; a map keeps earlier references valid as further
    // layers are added.
    const auto [entry, isNew] = layers.try_emplace(layer);
    if (!isNew) return entry->second;
    for (Ref<Collider> collider : colliders) {
      if (collider->Layer == layer) entry->second.emplace_back(collider.Get(), collider->WorldShape());
    }
    return entry->second;
  };

  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> contacts;
  for (Ref<Collider> detector : colliders) {
    if (detector->Detects.empty()) continue;
    // Emptying the list makes a collider that has moved away count as new when it returns.
    const auto before = std::exchange(detector->touching, {});
    const auto& candidates = shapesOn(detector->Detects);
    if (candidates.empty()) continue;
    const Collider::Shape shape = detector->WorldShape();
    for (const auto& [other, otherShape] : candidates) {
      if (other == detector.Get() || !shape.Overlaps(otherShape)) continue;
      // The enabling count is part of the comparison, so a collider enabled again since the last
      // step no longer equals its old entry.
      detector->touching.push_back({other, other->enabling});
      if (std::ranges::find(before, detector->touching.back()) == before.end()) contacts.emplace_back(detector, other);
    }
  }

  for (const auto& [detector, other] : contacts) {
    // An earlier contact of this step may have spent either side.
    if (!detector->MakesContacts() || !other->MakesContacts()) continue;
    for (Ref<Component> listener : detector->Object().GetAll<Component>()) listener->OnTriggerEnter(*other);
  }
}

}  // namespace glimmora
