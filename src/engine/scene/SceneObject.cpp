/*
 * Owns the tree of objects with their components and keeps each object's activity in step with its
 * ancestors. A change spreads through the subtree first and gathers the affected components; these
 * are then woken, and finally enabled or disabled. Destruction is only scheduled here, and the
 * world carries it out.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace glimmora {

SceneObject::SceneObject(std::string name) : Name(std::move(name)) {}
SceneObject::~SceneObject() = default;

std::vector<Node> SceneObject::Children() const {
  std::vector<Node> nodes;
  for (const auto& child : children) nodes.push_back(*child);
  return nodes;
}

Node SceneObject::AddChild(std::string name) {
  Adopt(std::make_unique<SceneObject>(std::move(name)));
  // A new child has no components or children yet, so the flag can be set without running hooks.
  children.back()->activeInScene = activeInScene;
  return *children.back();
}

Node SceneObject::Instantiate(const Template& build, std::string name) {
  Adopt(std::make_unique<SceneObject>(std::move(name)));
  SceneObject& copy = *children.back();
  // Keeps the copy inactive while the template adds components, so none of them wakes half built;
  // RefreshActivity below wakes them together.
  copy.sealed = true;
  build(copy);
  copy.sealed = false;
  copy.RefreshActivity();
  return copy;
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  children.push_back(std::move(child));
}

// Needs a parent. The caller takes ownership, while the parent pointer stays set so that the
// object can be put back.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = Parent()->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

void SceneObject::SetAsLastSibling() { Parent()->Adopt(Detach()); }

void SceneObject::SetAsFirstSibling() {
  auto self = Detach();
  Parent()->children.insert(Parent()->children.begin(), std::move(self));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.object = this;
  added.WakeIfActive();
  added.RefreshRunning();
}

void SceneObject::SetActive(bool active) {
  activeSelf = active;
  RefreshActivity();
}

// The whole subtree changes before any hook runs, and all of it wakes before any of it is enabled. Each component
// looks at the state anew, because a hook may switch objects again.
void SceneObject::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  Propagate(affected);
  for (Ref<Component> component : affected) component->WakeIfActive();
  for (Ref<Component> component : affected) component->RefreshRunning();
}

void SceneObject::Propagate(std::vector<Ref<Component>>& affected) {
  const bool active = activeSelf && !sealed && (!parent || Parent()->activeInScene);
  // The descendants depend on this object only through activeInScene, so if that stays the same,
  // theirs does too.
  if (active == activeInScene) return;
  activeInScene = active;
  for (const auto& component : components) {
    // Covers disabled components as well, since they may have routines of their own.
    if (!active) component->StopAllRoutines();
    affected.push_back(*component);
  }
  for (const auto& child : children) child->Propagate(affected);
}

void SceneObject::Destroy(float delay) {
  // A delayed destruction does not doom the object yet, nor does it lift an earlier mark.
  doomed |= delay <= 0;
  World::Current().ScheduleDestruction(*this, delay);
}

bool SceneObject::IsDoomed() const { return doomed || (parent && Parent()->IsDoomed()); }

}  // namespace glimmora
