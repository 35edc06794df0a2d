#pragma once

#include <utility>

#include "framework/ads/AdModule.h"

namespace glimmora {

class RewardedAdModule : public AdModule {
 public:
  static inline Event<> OnRewardedAdIsReady, OnRewardedAdSuccess, OnRewardedAdSkipped;

  ~RewardedAdModule() override { SetShowing(false); }

  // From a show, by whoever asked for it, until its network takes the ad off the screen: it covers the game.
  static bool IsAnyShowing() { return showingCount > 0; }

  void ShowAd() override {
    success = false;
    SetShowing(true);
  }

 protected:
  using AdModule::AdModule;

  // The ad has closed, or could not be shown.
  void OnAdGone() { SetShowing(false); }

  void OnSuccessLoadAd() override { OnRewardedAdIsReady(); }
  void OnResult() { std::exchange(success, false) ? OnRewardedAdSuccess() : OnRewardedAdSkipped(); }

  // Whether the video that is showing has been watched to its end.
  bool success = false;

 private:
  void SetShowing(bool now) {
    if (std::exchange(showing, now) != now) showingCount += now ? 1 : -1;
  }

  bool showing = false;
  static inline int showingCount = 0;
};

}  // namespace glimmora
