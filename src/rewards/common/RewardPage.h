#pragma once

#include "framework/ui/ZELKPageManager.h"

namespace glimmora {

// A page whose doings end with its visit: when any page opens, this one included, its routines stop and an ad that
// it asked for no longer pays.
class RewardPage : public ZELKPageManager {
 protected:
  // The first thing that `Setup` does.
  void BeginVisit() { visiting = true; }
  // Returns whether there was a visit to end, so that only one leaving action counts.
  bool EndVisit();

  void ShowAd(std::function<void()> reward);
  bool IsAdShowing() const { return adShowing; }

 private:
  void Wake() override;

  int visit = 0;
  bool visiting = false, adShowing = false;
};

}  // namespace glimmora
