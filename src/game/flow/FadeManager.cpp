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
  // Not by a clock: one that is set back would keep the screen covered, and a stalled frame would uncover it before
  // the bridge, which counts frame time, has changed the page.
  for (float held = 0; held < delay; held += Time::UnscaledDelta()) co_await NextFrame();

  if (inDuration > 0) co_await Over(inDuration, [this](float t) { Group->Alpha = 1 - t; });
  Fader->SetActive(false);
}

}  // namespace glimmora
