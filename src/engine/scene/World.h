#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"

namespace glimmora {

class Assets;
class Audio;
class Clock;
class Device;
class Http;
class Pictures;
class Store;

struct Services {
  glimmora::Assets& Assets;
  glimmora::Store& Store;
  glimmora::Clock& Clock;
  glimmora::Http& Http;
  glimmora::Audio& Audio;
  glimmora::Pictures& Pictures;
  glimmora::Device& Device;
};

struct Scene {
  Template Build;
  // Optional work done ahead, a slice a frame. Returns how much of it is done, 0 to 1.
  std::function<float()> Prepare;
};

struct SceneLoad {
  // Progress stops here until activation is allowed.
  static constexpr float Ready = 0.9f;

  float Progress = 0;
  bool AllowActivation = false;
};

// Owns every object and runs the frames. One exists at a time.
class World {
 public:
  explicit World(const Services& services);
  World(const World&) = delete;
  ~World();

  static World& Current();
  // Above the scene's objects and those that outlived their scenes.
  Node Root() const { return *root; }

  void AddScene(const std::string& name, Scene scene) { scenes.emplace_back(name, std::move(scene)); }
  // Replaces the current scene at the start of the next frame.
  void LoadScene(const std::string& name) { LoadSceneInBackground(name)->AllowActivation = true; }
  std::shared_ptr<SceneLoad> LoadSceneInBackground(const std::string& name);

  // One frame, from input to the store's commit. Drawing is `DrawFrame`.
  void Step(double realSeconds);

 private:
  friend class Component;
  friend class SceneObject;

  struct Destruction {
    Ref<Entity> Target;
    double Due;
  };

  void Enlist(Component& component);
  void ScheduleDestruction(Entity& target, float delay) { destructions.push_back({target, Time::Now() + delay}); }

  void AdvanceSceneLoad();
  void RescuePersistent(SceneObject& object);
  void RunStarts();
  void RunHook(Component::EHook hook, void (Component::*method)());
  void RunDestructions();
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);

  std::unique_ptr<SceneObject> root;
  RoutineScheduler routines;
  std::vector<std::pair<std::string, Scene>> scenes;
  Node currentScene;
  std::pair<std::string, Scene> nextScene;
  std::shared_ptr<SceneLoad> load;
  std::vector<Ref<Component>> pendingStarts;
  std::array<std::vector<Ref<Component>>, Component::HookCount> hookLists;
  std::vector<Destruction> destructions;
};

}  // namespace glimmora
