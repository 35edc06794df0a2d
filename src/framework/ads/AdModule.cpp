/*
 * Keeps the loading state that the ad networks' modules share.
 */
#include "framework/ads/AdModule.h"

#include "framework/core/Blank.h"

namespace glimmora {

void AdModule::Initialize(bool testMode) {
  SetTargetID(testMode);
  if (IsBlank(TargetID)) return;
  isInitialized = true;
  Init();
}

void AdModule::LoadAd() {
  // Cleared first, because SetReadyFlag reports an ad only on the change to ready.
  isReady = false;
  Init();
}

void AdModule::SetReadyFlag(bool ready) {
  const bool wasReady = std::exchange(isReady, ready);
  if (ready && !wasReady) OnSuccessLoadAd();
}

}  // namespace glimmora
