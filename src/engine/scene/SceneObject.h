#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace glimmora {

class Component;
class SceneObject;

using Node = Ref<SceneObject>;

// Builds an object. The copy is complete, with its fields filled, before it wakes.
using Template = std::function<void(Node)>;

class SceneObject : public Transform {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  std::string Name;
  // Added to the parent's. Within one canvas or world layer, higher is drawn later; equals keep hierarchy order.
  int SortingOrder = 0;

  Node Parent() const { return static_cast<SceneObject*>(parent); }
  // A copy, so the hierarchy may change during a walk over it.
  std::vector<Node> Children() const;
  Node AddChild(std::string name);
  // The new child has woken, unless the template switched it off, when this returns.
  Node Instantiate(const Template& build, std::string name = "");
  template <class T>
  T& Instantiate(const Template& build) {
    return *Ref<T>(Instantiate(build)->Get<T>());
  }
  void SetAsFirstSibling();
  void SetAsLastSibling();

  // On an object that is already active in the scene, the component wakes at once.
  template <class T>
  T& Add();
  // The first component of that class, or null. The two searches begin with this object and include inactive ones.
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInParents() const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const;
  template <class T>
  std::vector<Ref<T>> GetAll() const;

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInScene() const { return activeInScene; }

  // At the end of this frame, or of the one in which the delay has passed in game time.
  void Destroy(float delay = 0);
  // Whether it goes at the end of this frame, alone or with a parent.
  bool IsDoomed() const;
  void KeepAcrossScenes() { persistent = true; }

  // For walks that change nothing.
  const std::vector<std::unique_ptr<SceneObject>>& OwnedChildren() const { return children; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

 private:
  friend class World;

  void Attach(std::unique_ptr<Component> component);
  void Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  void RefreshActivity();
  void Propagate(std::vector<Ref<Component>>& affected);

  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true, activeInScene = false;
  // While it is being built or torn down, nothing can make it active.
  bool sealed = false;
  bool doomed = false, persistent = false;
};

template <class T>
T& SceneObject::Add() {
  auto component = std::make_unique<T>();
  T& added = *component;
  added.template NoteHooksOf<T>();
  Attach(std::move(component));
  return added;
}

template <class T>
T* SceneObject::Get() const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* SceneObject::GetInParents() const {
  T* match = Get<T>();
  return match || !parent ? match : Parent()->GetInParents<T>();
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
  std::vector<Ref<T>> matches;
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
  }
  return matches;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren() const {
  std::vector<Ref<T>> matches = GetAll<T>();
  for (const auto& child : children) {
    for (Ref<T> match : child->GetAllInChildren<T>()) matches.push_back(match);
  }
  return matches;
}

}  // namespace glimmora
