/*
 * Steps a sprite loop and turns a spinner, both paced by frame time.
 */
#include "game/flow/LoadingAnimations.h"

namespace glimmora {

void LoadingCatAnimation::Update() {
  t += Time::Delta() / FrameDuration;
  if (t < 1) return;
  // Carries the remainder over, so uneven frames do not slow the loop.
  t -= 1;
  i = (i + 1) % Cat.size();
  LoadingCat->Sprite = Cat[i];
}

void LoadingSpinnerAnimation::Update() { Object().LocalRotation *= Euler(0, 0, -SpinSpeed * Time::Delta()); }

}  // namespace glimmora
