#pragma once

#include "engine/services/Clock.h"
#include "engine/ui/Label.h"

namespace glimmora {

// The two faces of an ad offer that has a cool-down: the offer, or the time until it is back.
struct CoolDownSign {
  Node OfferFrame, TimerFrame;
  Ref<ui::Label> Timer;

  void ShowOffer() const;
  // Without a time, the timer is blank.
  void ShowWait(std::optional<TimeSpan> rest = {}) const;
};

// Of the free chest and of the daily shop's early restock.
TimeSpan ShopCoolDown();
// Whether a cool-down can be judged yet.
bool AreClockAndProgressReady();

}  // namespace glimmora
