#pragma once

#include "framework/ads/AdController.h"

namespace glimmora {

// The one front through which the game offers a reward for watching a video.
class AdSystem : public Component {
 public:
  using Action = std::function<void()>;

  static inline Ref<AdSystem> Instance;
  // Emptied by every outcome.
  static inline Event<> OnSuccess, OnSkipped, OnFailed;
  // Carries whether the reward was granted.
  static inline Event<bool> OnClose;

  // Real ad units in place of the test ones.
  bool Live = false;
  bool InitializeOnStart = false;
  bool GiveRewardsWithoutAds = true;

  void Initialize();
  bool IsRewardedAdReady() const;
  // The reward runs at most once, and only if the video was watched to its end. A request that is accepted replaces
  // a pending reward; one that is refused, because no video is ready, leaves it alone.
  void ShowRewardedAd(Action reward, Action onSuccess = {}, Action onSkipped = {}, Action onFailed = {});

 private:
  void Wake() override;
  void Start() override;

  Ref<AdController> RewardedController() const;
  void ProcessSuccess() { Conclude(OnSuccess, true); }
  void ProcessSkipped() { Conclude(OnSkipped, false); }
  void ProcessFailed() { Conclude(OnFailed, false); }
  void Conclude(Event<>& outcome, bool granted);

  std::vector<Ref<AdController>> Controllers;
  // Set from a request to its outcome.
  std::optional<Action> pendingReward;
};

}  // namespace glimmora
