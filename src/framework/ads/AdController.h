#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

enum class EAdType { RewardedVideo, Interstitial, Banner };

// Shows the ads of one type for the ad system beside it.
class AdController : public Component {
 public:
  Event<> OnSuccess, OnSkipped;
  EAdType adType = EAdType::RewardedVideo;

  virtual bool IsReady() const = 0;
  virtual void Initialize(bool testMode) = 0;
  virtual void Show() = 0;

 protected:
  void TossOnSuccess() { OnSuccess(); }
  void TossOnSkipped() { OnSkipped(); }
};

}  // namespace glimmora
