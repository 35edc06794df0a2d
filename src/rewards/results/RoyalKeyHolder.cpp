/*
 * Flies a key from its card to the bar in two halves of equal length: up from the seat, then over
 * to the bar. The bar counts the key only on landing, so a flight stopped by `Show` or `Hide` adds
 * nothing.
 */
#include "rewards/results/RoyalKeyHolder.h"

namespace glimmora {
namespace {

constexpr float HalfFlightSeconds = 0.3f;

}  // namespace

void RoyalKeyHolder::Show() {
  flight.Stop();
  Holder->SetActive(true);
  Holder->LocalRotation = NoRotation;
  FlyingKey->SetActive(true);
  FlyingKey->Object().SetPosition(Holder->Position());
}

void RoyalKeyHolder::Hide() {
  flight.Stop();
  FlyingKey->SetActive(false);
  Holder->SetActive(false);
}

void RoyalKeyHolder::Snap() {
  FlyingKey->SetActive(true);
  RestartRoutine(flight, Fly());
}

Routine RoyalKeyHolder::Fly() {
  const AnimationCurve jump{{0, 0, 0, 5}, {1, 1, 0, 0}};
  const Vec2 seat = Holder->Position(), top = seat + Vec2(JumpHeight);
  co_await Over(HalfFlightSeconds, [&](float t) {
    // A quarter turn about the x axis leaves the holder edge-on; `Show` turns it back.
    Holder->LocalRotation = Euler(90 * t, 0, 0);
    FlyingKey->Object().SetPosition({LerpUnclamped(seat, top, jump(t)), 0});
  });
  co_await Over(HalfFlightSeconds, [&](float t) {
    // The target is read on every step, so the key follows a bar that moves.
    FlyingKey->Object().SetPosition(
        {LerpUnclamped(top, Vec2(Display->CenterOfKey->Position()), SmoothStep(0, 1, t)), 0});
  });
  FlyingKey->SetActive(false);
  Display->AddKey(KeyCount);
}

}  // namespace glimmora
