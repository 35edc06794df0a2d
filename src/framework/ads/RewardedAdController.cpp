/*
 * Gathers the rewarded modules on its object, starts them, and passes a show to one of them.
 * Results return through the modules' static events, not through the module that was called.
 */
#include "framework/ads/RewardedAdController.h"

#include "engine/services/Log.h"

namespace glimmora {

void RewardedAdController::Wake() {
  modules = Object().GetAll<RewardedAdModule>();
  RewardedAdModule::OnRewardedAdSuccess.Add(this, &RewardedAdController::TossOnSuccess);
  RewardedAdModule::OnRewardedAdSkipped.Add(this, &RewardedAdController::TossOnSkipped);
}

bool RewardedAdController::IsReady() const {
  return std::ranges::any_of(modules, [](const auto& module) { return module->IsReady(); });
}

void RewardedAdController::Initialize(bool testMode) {
  for (const auto& module : modules) {
    // A module that throws is logged and the loop goes on, so one broken network does not keep the
    // others from starting.
    try {
      module->Initialize(testMode);
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  }
}

void RewardedAdController::Show() {
  // A network without a module here, or without a ready video, is passed over; if none is left,
  // nothing is shown.
  for (const EAdsModule network : Order) {
    const auto found = std::ranges::find(modules, network, [](const auto& module) { return module->Module(); });
    if (found != modules.end() && (*found)->IsReady()) return (*found)->ShowAd();
  }
}

}  // namespace glimmora
