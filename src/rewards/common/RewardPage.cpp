/*
 * Ties routines and ad rewards to a numbered visit, which ends when a page starts to open or the
 * page itself leaves.
 */
#include "rewards/common/RewardPage.h"

#include "framework/ads/AdSystem.h"
#include "framework/ui/ZELKPageController.h"

namespace glimmora {

void RewardPage::Wake() {
  ZELKPageController::OnStartOpenPage.Add(this, [this] { EndVisit(); });
  AdSystem::OnClose.Add(this, [this] { adShowing = false; });
}

bool RewardPage::EndVisit() {
  StopAllRoutines();
  // An ad asked for in visit 3 finds 4 here when it pays out late, and its reward is dropped.
  ++visit;
  adShowing = false;
  return std::exchange(visiting, false);
}

void RewardPage::ShowAd(std::function<void()> reward) {
  adShowing = true;
  AdSystem::Instance->ShowRewardedAd([page = Ref(this), askedIn = visit, reward] {
    if (page && page->visit == askedIn) reward();
  });
}

}  // namespace glimmora
