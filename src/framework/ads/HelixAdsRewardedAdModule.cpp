/*
 * Polls the network until an ad is ready, shows it with the shared options, and turns the one
 * result callback into a success or a skip before loading again.
 */
#include "framework/ads/HelixAdsRewardedAdModule.h"

#include "engine/services/Device.h"

namespace glimmora {
namespace {

constexpr float CheckInterval = 0.5f;

}  // namespace

void HelixAdsRewardedAdModule::Init() {
  Network->Initialize(TargetID);
  helixAdsOption.OnResult.Add(this, &HelixAdsRewardedAdModule::OnShowResult);
  RestartRoutine(readinessCheck, CheckReadiness());
}

// Ends either with the ready flag set or, without it, at the first check that finds the device
// offline.
Routine HelixAdsRewardedAdModule::CheckReadiness() {
  while (Device::Get().IsOnline()) {
    if (Network->IsInitialized() && Network->IsReady()) {
      SetReadyFlag(true);
      co_return;
    }
    co_await Seconds(CheckInterval);
  }
}

void HelixAdsRewardedAdModule::ShowAd() {
  RewardedAdModule::ShowAd();
  Network->Show(helixAdsOption);
}

void HelixAdsRewardedAdModule::OnShowResult(EHelixShowResult result) {
  // Skipped and Failed both count as a skip. This must precede OnResult, which reads the flag and
  // resets it.
  success = result == EHelixShowResult::Finished;
  OnAdGone();
  OnResult();
  LoadAd();
}

}  // namespace glimmora
