#include "game/flow/FadeManager.h"

#include "engine/services/Device.h"

namespace glimmora {

void FadeManager::Fade(float outDuration, float delay, float inDuration) {
  RestartRoutine(fading, Run(outDuration, delay, inDuration));
}

Routine FadeManager::Run(float outDuration, float delay, float inDuration) {
  Fader->SetActive(true);
  Group->Alpha = 1;
  if (outDuration > 0) co_await Over(outDuration, [this](float t) { Group->Alpha = t; });

  Device::Get().ReclaimMemory();
  // Not by the wall clock: if that were set back meanwhile, the screen would stay covered.
  co_await RealSeconds(delay);

  if (inDuration > 0) co_await Over(inDuration, [this](float t) { Group->Alpha = 1 - t; });
  Fader->SetActive(false);
}

}  // namespace glimmora
