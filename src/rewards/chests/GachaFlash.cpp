/*
 * Animates a white light with one routine at a time, whose progress is shared so that a new call
 * can rewind it.
 */
#include "rewards/chests/GachaFlash.h"

#include "engine/scene/Time.h"

namespace glimmora {

void GachaFlash::Flash() {
  t = 0;
  // A running effect keeps its own curve and duration, and only its progress goes back to 0.
  if (!effect.IsRunning()) effect = StartRoutine(FadeOut());
}

void GachaFlash::SlowBright(float duration) {
  t = 0;
  RestartRoutine(effect, Brighten(duration));
}

void GachaFlash::Stop() {
  effect.Stop();
  if (Light) Light->SetEnabled(false);
}

Routine GachaFlash::FadeOut() {
  const std::function<float(float)> opacity = Curve;
  co_await Shine(0.3f, opacity);
  Light->SetEnabled(false);
}

Routine GachaFlash::Brighten(float duration) {
  return Shine(duration, [](float progress) { return progress * progress; });
}

Routine GachaFlash::Shine(float duration, std::function<float(float)> opacity) {
  Light->SetEnabled(true);
  while (t < 1) {
    t += Time::Delta() / duration;
    // The last step can carry the progress past 1, so the opacity is clamped.
    Light->Color = Color::White.WithAlpha(Clamp01(opacity(t)));
    co_await NextFrame();
  }
}

}  // namespace glimmora
