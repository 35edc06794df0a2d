/*
 * Runs the world frame by frame. `Step` moves time and a pending scene load on, fits the canvases
 * and takes in input, then runs starts, fixed steps, updates and late updates before it destroys
 * what is due and commits the store. `Enlist` feeds the start queue and the hook lists. These and
 * the destruction list hold references that read empty once their target is gone, so entries are
 * checked and dropped late rather than removed at once.
 */
#include "engine/scene/World.h"

#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/services/Assets.h"
#include "engine/services/Audio.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/Http.h"
#include "engine/services/Input.h"
#include "engine/services/Pictures.h"
#include "engine/services/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace glimmora {
namespace {

World* current = nullptr;

void Provide(const Services* services) {
  Assets::Provide(services ? &services->Assets : nullptr);
  Store::Provide(services ? &services->Store : nullptr);
  Clock::Provide(services ? &services->Clock : nullptr);
  Http::Provide(services ? &services->Http : nullptr);
  Audio::Provide(services ? &services->Audio : nullptr);
  Pictures::Provide(services ? &services->Pictures : nullptr);
  Device::Provide(services ? &services->Device : nullptr);
}

}  // namespace

World::World(const Services& services) : root(std::make_unique<SceneObject>("")) {
  // Thrown before `current` or the services are replaced. A constructor that throws gets no
  // destructor call, so the first world keeps both.
  if (current) throw std::logic_error("A second world was created");
  current = this;
  Provide(&services);
  Time::Reset();
  Input::Reset();
  Screen::Refresh();
  root->SetActive(true);
}

// No hooks run at the end: nothing may change the save on the way out.
World::~World() {
  // The members are destroyed after this body, so destructors of objects and components run
  // without services or a current world: `Get` and `Current` would throw there.
  Provide(nullptr);
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("No world exists");
  return *current;
}

void World::Step(double realSeconds) {
  Time::Advance(realSeconds);
  AdvanceSceneLoad();
  ui::Canvas::FitAll();
  if (Screen::Refresh()) {
    // Fitted on both sides of `OnResize`, so that it meets canvases fitted to the new screen and
    // its own changes are fitted too.
    ui::Canvas::FitAll();
    Screen::OnResize();
    ui::Canvas::FitAll();
  }

  Input::BeginFrame();
  ui::DispatchPointer();
  RunStarts();
  while (Time::TakeFixedStep()) {
    RunHook(Component::Fixed, &Component::FixedUpdate);
    Physics::Step();
  }
  RunHook(Component::PerFrame, &Component::Update);
  routines.Resume(false);
  // What appeared during this frame is laid out before it is first drawn.
  RunStarts();
  RunHook(Component::Late, &Component::LateUpdate);
  routines.Resume(true);

  // After the last hooks, so that what was destroyed in this frame lasts until they have run, and
  // before the commit, so that writes made by `OnDestroy` still belong to it.
  RunDestructions();
  routines.Sweep();
  Store::Get().Commit();
}

std::shared_ptr<SceneLoad> World::LoadSceneInBackground(const std::string& name) {
  const auto scene = std::ranges::find(scenes, name, &decltype(nextScene)::first);
  if (scene == scenes.end()) throw std::logic_error("No scene is named " + name);
  nextScene = *scene;
  // A second request before activation takes the place of the first, whose handle is then no
  // longer advanced.
  return load = std::make_shared<SceneLoad>();
}

void World::AdvanceSceneLoad() {
  if (!load) return;
  if (load->Progress < SceneLoad::Ready) {
    const auto& prepare = nextScene.second.Prepare;
    // Half prepared reads as 0.45. Without `Prepare` the load is ready at its first advance.
    load->Progress = SceneLoad::Ready * (prepare ? Clamp01(prepare()) : 1);
  }
  if (load->Progress < SceneLoad::Ready || !load->AllowActivation) return;

  std::exchange(load, nullptr)->Progress = 1;
  if (currentScene) {
    // Must come before the destruction, which takes the whole tree below the scene.
    RescuePersistent(*currentScene);
    DestroyNow(*currentScene);
  }
  // Moved out, with `load` already cleared, so that a load requested while this scene is being
  // built stays pending for the next frame.
  const auto [name, scene] = std::move(nextScene);
  currentScene = root->Instantiate(scene.Build, name);
}

void World::RescuePersistent(SceneObject& object) {
  for (Node child : object.Children()) {
    // A persistent object takes its whole subtree along, so the walk stops there. A doomed one is
    // left behind, but persistent objects below it are still rescued.
    if (!child->persistent || child->doomed) {
      RescuePersistent(*child);
      continue;
    }
    root->Adopt(child->Detach());
    child->RefreshActivity();
  }
}

void World::Enlist(Component& component) {
  if (!component.started) pendingStarts.push_back(component);
  // `listed` keeps a component from entering a list twice when it is enlisted again before
  // `RunHook` has dropped its old entry.
  for (size_t hook = 0; hook < hookLists.size(); ++hook) {
    if (component.hooks[hook] && !component.listed[hook]) hookLists[hook].push_back(component);
  }
  component.listed = component.hooks;
}

// All that is running now starts, even if an earlier start hides it: a start put off until a page is first shown
// would undo that showing.
void World::RunStarts() {
  while (!pendingStarts.empty()) {
    // Taken out first, since a start may enlist further components; the outer loop goes on until
    // none is left. Entries not running are dropped and need a new `Enlist`.
    auto due = std::exchange(pendingStarts, {});
    std::erase_if(due, [](Ref<Component> component) { return !component || !component->running; });
    for (Ref<Component> component : due) {
      // The flag is set before the call, so a component queued twice starts once.
      if (!std::exchange(component->started, true)) component->Start();
    }
  }
}

void World::RunHook(Component::EHook hook, void (Component::*method)()) {
  auto& list = hookLists[hook];
  std::erase_if(list, [hook](Ref<Component> entry) {
    Component* component = entry.Get();
    // Cleared along with the entry, or `Enlist` would take the component for listed and never add
    // it again.
    if (component) component->listed[hook] = component->running;
    return !component || !component->running;
  });
  // Entries that hooks add wait for the next pass. Indexing stays valid when the list grows.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component& component = *list[i];
    // Checked again because an earlier hook in this pass may have stopped it.
    if (component.running && component.started) (component.*method)();
  }
}

void World::RunDestructions() {
  // Destroy hooks may add to the list.
  for (size_t i = 0; i < destructions.size(); ++i) {
    // A delay of 0 is due at once, even when a destroy hook adds it during this loop.
    if (destructions[i].Due > Time::Now()) continue;
    Entity* target = destructions[i].Target.Get();
    if (auto* object = dynamic_cast<SceneObject*>(target)) {
      DestroyNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      DestroyNow(*component);
    }
  }
  std::erase_if(destructions, [](const Destruction& destruction) { return !destruction.Target; });
}

void World::DestroyNow(SceneObject& object) {
  object.sealed = true;
  object.RefreshActivity();
  for (Ref<Component> component : object.GetAllInChildren<Component>()) {
    if (component->awake) component->OnDestroy();
  }
  // The returned owner is dropped here, which frees the object and all below it.
  object.Detach();
}

void World::DestroyNow(Component& component) {
  component.SetEnabled(false);
  if (component.awake) component.OnDestroy();
  // Frees the component, so the reference is dead from here on.
  std::erase_if(component.object->components, [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace glimmora
