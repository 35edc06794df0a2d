/*
 * Runs two endless routines while the object is enabled: one idles and jumps by turns, the other
 * flips the facing. A somersault runs beside the jump, so turn, stretch and lift each have their
 * own node or property. Disabling stops them all midway: OnDisable puts the cat back on the
 * ground, and Loop resets rotation, stretch and shadow when it starts again.
 */
#include "lobby/main/OnPlanetCatAnimator.h"

#include "engine/math/Random.h"
#include "game/common/GlimmoraExtensions.h"

namespace glimmora {
namespace {

constexpr float HighestJump = 810;
constexpr float HighestJumpSeconds = 1.125f;
constexpr float BreathSeconds = 1.2f;

// Counts on Range leaving out its upper end: 0 gives -1 and 1 gives 1, while 2 would give 3.
float RandomSign() { return static_cast<float>(Random::Range(0, 2) * 2 - 1); }

}  // namespace

void OnPlanetCatAnimator::OnEnable() {
  StartRoutine(Loop());
  StartRoutine(ChangeDirection());
}

void OnPlanetCatAnimator::OnDisable() {
  StopAllRoutines();
  Object().AnchoredPosition = {0, 0};
}

Routine OnPlanetCatAnimator::Loop() {
  CatTransform->LocalRotation = NoRotation;
  // A jump that was cut short leaves the cat stretched.
  ShapeTarget->LocalScale = Vec3(1);
  Shadow->Color = Color::White;
  Shadow->Object().LocalScale = Vec3(1);

  for (float delay = Random::Range(0.5f, 1.5f);; delay = Random::Range(1.0f, 3.0f)) {
    // Height and time shrink together: 0.5 gives a jump of 405 in 0.5625 seconds.
    const float jumpValue = Random::Range(0.5f, 1.0f);
    const float jumpDuration = jumpValue * HighestJumpSeconds;
    co_await Idle(delay);
    // Not awaited, so that the cat turns during the jump.
    if (Random::Value() < rotateRate) StartRoutine(Rotate(jumpDuration));
    co_await Jump(jumpValue, jumpDuration);
  }
}

Routine OnPlanetCatAnimator::Idle(float delay) {
  for (float elapsed = 0, breath = 0; elapsed < delay;) {
    elapsed += Time::Delta();
    breath += Time::Delta() / BreathSeconds;
    // With a weight of 2 and the default curves the scale swings between 0.98 and 1.02, and x is
    // narrowest when y is tallest.
    IdleTransform->LocalScale = Vec3(1) + IdleScaleWeight / 100 * Vec3(IdleXCurve(breath), IdleYCurve(breath), 0);
    if (breath >= 1) breath = 0;
    co_await NextFrame();
  }
}

Routine OnPlanetCatAnimator::Jump(float jumpValue, float jumpDuration) {
  const float jumpHeight = jumpValue * HighestJump;
  const Vec3 smallestShadow(Vec2(SmoothStep(0.5f, 0.75f, jumpValue)), 1);
  co_await Over(jumpDuration, [&](float t) {
    const float height = JumpHeightCurve(t);
    ShapeTarget->LocalScale = LerpUnclamped(Vec3(1), ThinScale, ScaleCurve(t));
    Object().AnchoredPosition = {0, jumpHeight * height};
    Shadow->Object().LocalScale = LerpUnclamped(Vec3(1), smallestShadow, height);
    Shadow->Color = GlimmoraExtensions::Opacity(Color::White, LerpUnclamped(1.0f, 0.5f, height));
  });
}

Routine OnPlanetCatAnimator::Rotate(float jumpDuration) {
  const float wait = Random::Range(0.1f * jumpDuration, 0.4f * jumpDuration);
  co_await Seconds(wait);
  // At most what is left of the jump: with 1 second and a wait of 0.3, up to 0.7.
  const float duration = (jumpDuration - wait) * Random::Value();
  const float fullTurn = RandomSign() * 360;
  co_await Over(duration, [&](float t) { CatTransform->LocalRotation = Euler(0, 0, fullTurn * t); });
  CatTransform->LocalRotation = NoRotation;
}

Routine OnPlanetCatAnimator::ChangeDirection() {
  for (float facing = RandomSign();; facing = -facing) {
    Object().LocalScale = {facing, 1, 1};
    co_await Seconds(Random::Range(4.0f, 7.0f));
  }
}

}  // namespace glimmora
