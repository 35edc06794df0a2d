#pragma once

#include "framework/ads/AdModule.h"

namespace glimmora {

class RewardedAdModule : public AdModule {
 public:
  static inline Event<> OnRewardedAdIsReady, OnRewardedAdSuccess, OnRewardedAdSkipped;

  void ShowAd() override { success = false; }

 protected:
  using AdModule::AdModule;

  void OnSuccessLoadAd() override { OnRewardedAdIsReady(); }
  void OnResult() { std::exchange(success, false) ? OnRewardedAdSuccess() : OnRewardedAdSkipped(); }

  // Whether the video that is showing has been watched to its end.
  bool success = false;
};

}  // namespace glimmora
