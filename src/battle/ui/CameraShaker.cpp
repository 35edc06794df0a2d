/*
 * Shakes an object by starting a routine that jolts it around its place of rest and then puts it
 * back.
 */
#include "battle/ui/CameraShaker.h"

#include "engine/math/Random.h"

namespace glimmora {

void CameraShaker::Shake(float horizontalStrength, float verticalStrength, float duration, float delay) {
  StartRoutine(Shaking({horizontalStrength, verticalStrength}, duration, delay));
}

Routine CameraShaker::Shaking(Vec2 strength, float duration, float delay) {
  if (delay > 0) co_await Seconds(delay);
  co_await Over(duration, [this, strength](float t) {
    const Vec3 jolt{Random::Range(-strength.x, strength.x), Random::Range(-strength.y, strength.y), 0};
    Object().SetPosition(CameraOriginPosition + jolt * DampenCurve(t));
  });
  // The last jolt is only as small as the curve's end makes it, so the place of rest is set
  // outright.
  Object().SetPosition(CameraOriginPosition);
}

}  // namespace glimmora
