/*
 * Switches an ad offer between its two frames, and supplies the cool-down's length and the test
 * for whether it can be judged.
 */
#include "rewards/shop/CoolDownSign.h"

#include "framework/time/TimeExtensions.h"
#include "framework/time/ZELKTimeManager.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

void CoolDownSign::ShowOffer() const {
  OfferFrame->SetActive(true);
  TimerFrame->SetActive(false);
}

void CoolDownSign::ShowWait(std::optional<TimeSpan> rest) const {
  OfferFrame->SetActive(false);
  TimerFrame->SetActive(true);
  Timer->Text = rest ? TimeExtensions::ToMinSecTimer(*rest) : "";
}

TimeSpan ShopCoolDown() {
  // The length is kept in seconds as a number and rounded to the nearest unit of `TimeSpan`.
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(DataManager::Shop().DailyChestCoolTimeSeconds));
}

bool AreClockAndProgressReady() {
  // The instance is tested first, since it may not exist yet.
  return ZELKTimeManager::Instance && ZELKTimeManager::Instance->IsValid && PlayerManager::LoadComplete;
}

}  // namespace glimmora
