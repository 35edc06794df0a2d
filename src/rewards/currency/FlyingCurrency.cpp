/*
 * Flies a token in two legs, a scatter to a random nearby point and a snap to its counter. Run
 * announces the token, a listener answers with SnapTo, and the flight ends by reporting arrival
 * and switching the token off.
 */
#include "rewards/currency/FlyingCurrency.h"

#include "engine/math/Random.h"
#include "game/common/GlimmoraExtensions.h"

namespace glimmora {

float FlyingCurrency::MinMaxValue::Draw() const { return Random::Range(Min, Max); }

void FlyingCurrency::SetupOrder(bool isFirst, bool isLast) {
  First = isFirst;
  Last = isLast;
}

void FlyingCurrency::Run() {
  SetActive(true);
  OnEnabled();
  // The check follows the event at once, so a counter must call SnapTo from within its handler.
  if (!flight.IsRunning()) SetActive(false);
}

void FlyingCurrency::SnapTo(Node destination) { RestartRoutine(flight, ProcessAnimation(destination)); }

Routine FlyingCurrency::ProcessAnimation(Node destination) {
  const float duration = ScatterDuration.Draw();
  const float distance = ScatterDistance.Draw();
  const Vec2 center = Object().Position();
  const Vec2 outside = center + GlimmoraExtensions::ToRandomDirection(Random::Value()) * distance;
  const Vec3 size(Vec2(ScatterScale.Draw()), 1);
  co_await Over(duration, [&](float t) {
    Object().SetPosition({LerpUnclamped(center, outside, ScatterCurve(t)), 0});
    Object().LocalScale = Lerp(Vec3(1), size, t);
  });

  const Vec3 start = Object().Position(), end = destination->Position();
  co_await Over(SnapDuration.Draw(), [&](float t) {
    Object().SetPosition(LerpUnclamped(start, end, SnapCurve(t)));
    Object().LocalScale = Lerp(size, Vec3(1), t);
  });

  // Arrival is reported first because switching off returns the token to its pool, where a new
  // reward may overwrite its amount.
  OnAnimationEnd();
  SetActive(false);
}

}  // namespace glimmora
