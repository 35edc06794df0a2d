/*
 * Carries a request for a rewarded video from offer to outcome. ShowRewardedAd stores the reward
 * and the caller's listeners, then shows a video or settles the request at once. A controller's
 * success or skip comes back through the handlers that Initialize adds, and an accepted request is
 * settled in Conclude.
 */
#include "framework/ads/AdSystem.h"

namespace glimmora {

void AdSystem::Wake() {
  if (Instance) {
    Object().Destroy();
  } else {
    Instance = this;
  }
  Object().KeepAcrossScenes();
  Controllers = Object().GetAll<AdController>();
}

void AdSystem::Start() {
  if (InitializeOnStart && Instance == this) Initialize();
}

void AdSystem::Initialize() {
  for (const auto& controller : Controllers) {
    controller->Initialize(!Live);
    controller->OnSuccess.Add(this, &AdSystem::ProcessSuccess);
    controller->OnSkipped.Add(this, &AdSystem::ProcessSkipped);
  }
}

Ref<AdController> AdSystem::RewardedController() const {
  for (const auto& controller : Controllers) {
    if (controller->adType == EAdType::RewardedVideo) return controller;
  }
  return {};
}

bool AdSystem::IsRewardedAdReady() const {
  if (GiveRewardsWithoutAds) return true;
  const Ref<AdController> controller = RewardedController();
  return controller && controller->IsReady();
}

void AdSystem::ShowRewardedAd(Action reward, Action onSuccess, Action onSkipped, Action onFailed) {
  const bool ready = IsRewardedAdReady();
  // With nothing pending, a request that finds no video is accepted and then failed through
  // Conclude, so onFailed and OnClose(false) run either way.
  if (!ready && pendingReward) {
    if (onFailed) onFailed();
    return OnClose(false);
  }

  pendingReward = std::move(reward);
  if (onSuccess) OnSuccess.Add(std::move(onSuccess));
  if (onSkipped) OnSkipped.Add(std::move(onSkipped));
  if (onFailed) OnFailed.Add(std::move(onFailed));

  if (GiveRewardsWithoutAds) return ProcessSuccess();
  if (!ready) return ProcessFailed();
  RewardedController()->Show();
}

// The request is taken away before anyone hears of its outcome, so a listener may make the next one.
void AdSystem::Conclude(Event<>& outcome, bool granted) {
  // With nothing pending this is an empty function, so a late report grants nothing, though
  // OnClose still runs.
  const Action reward = std::exchange(pendingReward, {}).value_or(nullptr);
  const Event<> listeners = std::exchange(outcome, {});
  // Listeners for the other two outcomes belong to the same request and would otherwise fire on a
  // later one.
  for (Event<>* event : {&OnSuccess, &OnSkipped, &OnFailed}) event->Clear();

  if (granted && reward) reward();
  listeners();
  OnClose(granted);
}

}  // namespace glimmora
