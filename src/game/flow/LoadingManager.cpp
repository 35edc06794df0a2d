/*
 * Gathers completion reports by step name and lets the loaded scene activate once their weights
 * add up. Start sets off the scene load, the clock's initialization and a minimum wait side by
 * side, and OnStepComplete adds up their reports in whatever order they come.
 */
#include "game/flow/LoadingManager.h"

#include "engine/services/Log.h"
#include "framework/core/Format.h"
#include "framework/time/ZELKTimeManager.h"

namespace glimmora {

void LoadingManager::Wake() {
  // Subscribed before Start runs, so that no report of a step begun there is missed.
  LoadingEvent::OnLoadComplete.Add(this, &LoadingManager::OnStepComplete);
  ZELKTimeManager::OnSuccess.Add(this, [] { LoadingEvent::OnLoadComplete("TIME"); });
}

void LoadingManager::Start() {
  // Summed before the steps begin, since each report compares the progress with this total.
  for (const LoadingContent& content : LoadingContents) end += content.Weight;
  StartRoutine(LoadScene());
  ZELKTimeManager::Instance->Initialize();
  StartRoutine(WaitMinimumTime());
}

Routine LoadingManager::LoadScene() {
  load = World::Current().LoadSceneInBackground("Main");
  co_await Until([this] { return load->Progress >= SceneLoad::Ready; });
  LoadingEvent::OnLoadComplete("SCENE");
}

Routine LoadingManager::WaitMinimumTime() {
  co_await RealSeconds(1.5f);
  LoadingEvent::OnLoadComplete("MINTIME");
}

void LoadingManager::OnStepComplete(const std::string& name) {
  const auto content = std::ranges::find(LoadingContents, name, &LoadingContent::name);
  if (content == LoadingContents.end()) return Log::Error("Unknown loading step [ " + name + " ]");
  // A step that reports twice counts once.
  if (!std::exchange(content->isComplete, true)) progress += content->Weight;
  Log::Info(Format("{0}/{1}", progress, end));
  // A report may come before Start has created the load, hence the null check.
  if (load && progress >= end) load->AllowActivation = true;
}

}  // namespace glimmora
