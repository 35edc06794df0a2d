/*
 * Carries a component through waking, enabling and disabling, and ties its routines and its
 * removal to the current world.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace glimmora {

void Component::SetEnabled(bool value) {
  enabled = value;
  RefreshRunning();
}

void Component::DestroyComponent() { World::Current().ScheduleDestruction(*this, 0); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // Only the object's activity counts here, so a disabled component can still start routines.
  if (!object->IsActiveInScene()) return {};
  return World::Current().routines.Start(*this, std::move(routine));
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
  handle.Stop();
  RoutineHandle started = StartRoutine(std::move(routine));
  // The first step may itself have restarted the handle; the later request wins.
  if (handle.IsRunning()) return started.Stop();
  handle = started;
}

void Component::WakeIfActive() {
  if (awake || !object->IsActiveInScene()) return;
  awake = true;
  Wake();
}

void Component::RefreshRunning() {
  if (running == (awake && enabled && object->IsActiveInScene())) return;
  // Flipped before the hooks run, so a hook that switches the component again compares against the
  // new state.
  running = !running;
  if (!running) return OnDisable();
  World::Current().Enlist(*this);
  OnEnable();
}

}  // namespace glimmora
