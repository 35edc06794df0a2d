/*
 * Runs one video at a time from load to close. Complete only marks success; the result waits for
 * DidClose, when OnResult turns the mark into a success or a skip.
 */
#include "framework/ads/BirchAdsRewardedAdModule.h"

namespace glimmora {

void BirchAdsRewardedAdModule::Init() {
  rewardedVideoAd = Network->CreateRewardedVideo(TargetID);
  rewardedVideoAd->Register(Object());
  rewardedVideoAd->DidLoad.Add(this, [this] { SetReadyFlag(true); });
  rewardedVideoAd->Complete.Add(this, [this] { success = true; });
  rewardedVideoAd->DidFail.Add(this, &BirchAdsRewardedAdModule::OnVideoFailed);
  rewardedVideoAd->DidClose.Add(this, &BirchAdsRewardedAdModule::OnVideoClosed);
  rewardedVideoAd->Load();
}

void BirchAdsRewardedAdModule::ShowAd() {
  RewardedAdModule::ShowAd();
  rewardedVideoAd->Show();
}

void BirchAdsRewardedAdModule::OnVideoFailed() {
  // Clears any mark left by Complete, so that OnResult reports a skip.
  success = false;
  OnAdGone();
  OnResult();
}

void BirchAdsRewardedAdModule::OnVideoClosed() {
  // Release goes to the ad that rewardedVideoAd holds now, a field that Init overwrites, so it
  // comes before the next load.
  rewardedVideoAd->Release();
  LoadAd();
  OnAdGone();
  OnResult();
}

}  // namespace glimmora
