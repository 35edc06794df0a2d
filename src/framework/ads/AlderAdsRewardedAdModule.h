#pragma once

#include "framework/ads/AdNetworks.h"
#include "framework/ads/RewardedAdModule.h"

namespace glimmora {

// Loads the next ad while one is showing. A load that fails is not tried again.
class AlderAdsRewardedAdModule : public RewardedAdModule {
 public:
  AlderAdsRewardedAdModule() : RewardedAdModule(EAdsModule::ALDER_ADS) {}

  std::shared_ptr<AlderAds> Network;
  AppIdBundle TestIDs;

  void ShowAd() override;

 private:
  void SetTargetID(bool testMode) override { TargetID = (testMode ? TestIDs : AppIDs).ID(); }
  void Init() override;

  std::shared_ptr<AlderRewardedAd> rewardedAd;
};

}  // namespace glimmora
