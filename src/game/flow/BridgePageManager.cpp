/*
 * Starts a fade and raises OnPageSetup once its fade-out and hold are over, by default after 0.3 +
 * 0.5 = 0.8 seconds.
 */
#include "game/flow/BridgePageManager.h"

#include "game/flow/FadeManager.h"

namespace glimmora {

void BridgePageManager::Setup() {
  FadeManager::Instance->Fade(FadeOutDuration, FadeDelayDuration, FadeInDuration);
  StartRoutine(Cross());
}

Routine BridgePageManager::Cross() {
  co_await Seconds(FadeOutDuration + FadeDelayDuration);
  OnPageSetup.RaiseOnce();
}

}  // namespace glimmora
