#pragma once

#include "framework/ads/AdNetworks.h"
#include "framework/ads/RewardedAdModule.h"

namespace glimmora {

// Reports a video's result, and loads the next, when it closes.
class BirchAdsRewardedAdModule : public RewardedAdModule {
 public:
  BirchAdsRewardedAdModule() : RewardedAdModule(EAdsModule::BIRCH_ADS) {}

  std::shared_ptr<BirchAds> Network;

  void ShowAd() override;

 private:
  void Init() override;
  void OnVideoFailed();
  void OnVideoClosed();

  std::shared_ptr<BirchRewardedVideo> rewardedVideoAd;
};

}  // namespace glimmora
