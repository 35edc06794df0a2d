#pragma once

#include "framework/ads/AdController.h"
#include "framework/ads/RewardedAdModule.h"

namespace glimmora {

// Chooses among the rewarded modules on its own object.
class RewardedAdController : public AdController {
 public:
  // The first of these networks that has a video ready shows it.
  std::vector<EAdsModule> Order;

  bool IsReady() const override;
  void Initialize(bool testMode) override;
  void Show() override;

 private:
  void Wake() override;

  std::vector<Ref<RewardedAdModule>> modules;
};

}  // namespace glimmora
