#pragma once

#include "framework/ads/AdNetworks.h"
#include "framework/ads/RewardedAdModule.h"

namespace glimmora {

// This network does not announce a loaded ad, so the module keeps asking while the device is online.
class HelixAdsRewardedAdModule : public RewardedAdModule {
 public:
  HelixAdsRewardedAdModule() : RewardedAdModule(EAdsModule::HELIX_ADS) {}

  std::shared_ptr<HelixAds> Network;

  void ShowAd() override;

 private:
  void Init() override;
  Routine CheckReadiness();
  void OnShowResult(EHelixShowResult result);

  HelixShowOptions helixAdsOption;
  RoutineHandle readinessCheck;
};

}  // namespace glimmora
