#pragma once

#include <bitset>

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace glimmora {

class Collider;
class Visual;

// Behaviour on a scene object. The engine calls the hooks; a parent's run before its children's.
class Component : public Entity {
 public:
  SceneObject& Object() const { return *object; }
  void SetActive(bool active) { object->SetActive(active); }

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled; }
  // Enabled, on an object that is active in the scene.
  bool IsRunning() const { return running; }
  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // Runs the routine up to its first wait. It stops when the object is switched off; on an inactive one it never runs.
  RoutineHandle StartRoutine(Routine routine);
  // For an element that keeps one routine at a time: stops the handle's and puts the new one in its place.
  void RestartRoutine(RoutineHandle& handle, Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  // Once, the first time the object is active in the scene.
  virtual void Wake() {}
  virtual void OnEnable() {}
  // Once, before the first per-frame hook.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // A collider of this object has begun to overlap one on the layer that it detects.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnDisable() {}
  // Only if it woke.
  virtual void OnDestroy() {}

  // The drawing walk asks every component of every object, and a cast costs more than this call.
  virtual Visual* AsVisual() { return nullptr; }

 private:
  friend class SceneObject;
  friend class World;
  friend class RoutineScheduler;
  friend struct RoutineRun;

  enum EHook { Fixed, PerFrame, Late, HookCount };

  // Most components have no per-frame hook, and are never visited for one.
  template <class T>
  void NoteHooksOf() {
    using Inherited = void (Component::*)();
    hooks[Fixed] = !requires {
      { &T::FixedUpdate } -> std::same_as<Inherited>;
    };
    hooks[PerFrame] = !requires {
      { &T::Update } -> std::same_as<Inherited>;
    };
    hooks[Late] = !requires {
      { &T::LateUpdate } -> std::same_as<Inherited>;
    };
  }
  void WakeIfActive();
  void RefreshRunning();

  SceneObject* object = nullptr;
  std::bitset<HookCount> hooks, listed;
  int routineEpoch = 0;
  bool enabled = true, awake = false, running = false, started = false;
};

}  // namespace glimmora
