/*
 * Plays an enemy's idle, hurt and death, each as a routine whose handle tells whether it is
 * running. Death is final: once hasDied is set, later calls do nothing, and a hurt that it cuts
 * short doesn't raise OnFinishHurtAnimation. Handles are stopped before the finishing events, so
 * listeners already find IsHurting or IsDying false.
 */
#include "battle/field/EnemyAnimator.h"

#include "engine/scene/Time.h"

namespace glimmora {

void EnemyAnimator::PlayIdle(EEnemy rank, bool isFrozen) {
  if (hasDied) return;
  if (rank == EEnemy::Soldier || isFrozen) return StandStill();
  // A breath under way goes on instead of jumping back to its start.
  if (IsOnIdle()) return;
  // Breathing ends a hurt that is under way, wherever that has got to.
  hurting.Stop();
  breathing = StartRoutine(Breathe());
}

void EnemyAnimator::PlayHurt(bool isFrozen) {
  if (hasDied) return;
  // Another hit starts the hurt under way again, as it began.
  if (IsHurting()) {
    hurtTime = 0;
    return;
  }
  StandStill();
  hurting = StartRoutine(Hurt(isFrozen));
}

void EnemyAnimator::PlayDie() {
  if (std::exchange(hasDied, true)) return;
  hurting.Stop();
  StandStill();
  OnStartEnemyDeath();
  dying = StartRoutine(Die());
}

void EnemyAnimator::StandStill() {
  breathing.Stop();
  Anchor->LocalScale = Vec3(1);
}

void EnemyAnimator::FallBack(float t) { Anchor->SetLocalPosition({0, Lerp(ThrownHeight, RestHeight, t), 0}); }

Routine EnemyAnimator::Breathe() {
  // The width gives what the height gains: at 0.04 the scale is 0.96 by 1.04.
  const auto stretch = [this](float amount) { Anchor->LocalScale = {1 - amount, 1 + amount, 1}; };
  for (;;) {
    co_await Over(0.75f, [stretch](float t) { stretch(SmoothStep(0, 0.04f, t)); });
    co_await Over(0.75f, [stretch](float t) { stretch(SmoothStep(0.04f, 0, t)); });
  }
}

Routine EnemyAnimator::Hurt(bool isFrozen) {
  constexpr float Duration = 0.3f, FullFlash = 0.1f;
  hurtTime = 0;
  while (hurtTime < Duration) {
    hurtTime += Time::Delta();
    // The ice holds the frozen where they are.
    if (!isFrozen) FallBack(hurtTime / Duration);
    // Full for 0.1 seconds, then fading over 0.2: at 0.2 seconds the alpha is 0.5.
    Adder->Color = Color::White.WithAlpha(Lerp(1, 0, (hurtTime - FullFlash) / (Duration - FullFlash)));
    co_await NextFrame();
  }
  hurting.Stop();
  OnFinishHurtAnimation();
}

Routine EnemyAnimator::Die() {
  constexpr float Duration = 0.8f, Falling = 0.5f, Charring = 0.26f;
  static constexpr Color Charred = Color::Black.WithAlpha(0.8f);
  Body->SetActive(false);
  HPDisplay->SetActive(false);
  // A hurt that was cut short may have left its flash on.
  Adder->Color = Color::White.WithAlpha(0);
  co_await Over(Duration, [this](float t) {
    const float seconds = t * Duration;
    FallBack(seconds / Falling);
    // Red darkens within 0.26 seconds, then fades out over the other 0.54.
    Fill->Color = seconds < Charring ? Lerp(Color::Red, Charred, seconds / Charring)
                                     : Lerp(Charred, Color::Clear, (seconds - Charring) / (Duration - Charring));
  });
  dying.Stop();
  OnEnemyDeath();
}

}  // namespace glimmora
