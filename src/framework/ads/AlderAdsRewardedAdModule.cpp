#include "framework/ads/AlderAdsRewardedAdModule.h"

namespace glimmora {

void AlderAdsRewardedAdModule::Init() {
  rewardedAd = Network->CreateRewardedAd(TargetID);
  rewardedAd->OnLoaded.Add(this, [this] { SetReadyFlag(true); });
  rewardedAd->OnEarnedReward.Add(this, [this] {
    success = true;
    OnResult();
  });
  // After an earned reward this reports a skip, which finds no request pending.
  rewardedAd->OnClosed.Add(this, [this] {
    OnAdGone();
    OnResult();
  });
  rewardedAd->Load(Network->BuildDefaultRequest());
}

void AlderAdsRewardedAdModule::ShowAd() {
  RewardedAdModule::ShowAd();
  rewardedAd->Show();
  LoadAd();
}

}  // namespace glimmora
