#include "battle/field/EnemyAnimator.h"

namespace glimmora {

void EnemyAnimator::PlayIdle(EEnemy rank, bool isFrozen) {
  // A hurt that is under way asks again when it ends.
  if (hasDied || IsHurting()) return;
  if (rank == EEnemy::Soldier || isFrozen) return StandStill();
  if (!IsOnIdle()) breathing = StartRoutine(Breathe());
}

void EnemyAnimator::PlayHurt(bool isFrozen) {
  if (hasDied) return;
  StandStill();
  RestartRoutine(hurting, Hurt(isFrozen));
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
  const auto stretch = [this](float amount) { Anchor->LocalScale = {1 - amount, 1 + amount, 1}; };
  for (;;) {
    co_await Over(0.75f, [stretch](float t) { stretch(SmoothStep(0, 0.04f, t)); });
    co_await Over(0.75f, [stretch](float t) { stretch(SmoothStep(0.04f, 0, t)); });
  }
}

Routine EnemyAnimator::Hurt(bool isFrozen) {
  constexpr float Duration = 0.3f, FullFlash = 0.1f;
  co_await Over(Duration, [this, isFrozen](float t) {
    FallBack(isFrozen ? 1 : t);
    Adder->Color = Color::White.WithAlpha(Lerp(1, 0, (t * Duration - FullFlash) / (Duration - FullFlash)));
  });
  hurting.Stop();
  OnFinishHurtAnimation();
}

Routine EnemyAnimator::Die() {
  constexpr float Duration = 0.8f, Falling = 0.5f, Charring = 0.26f;
  static constexpr Color Charred = Color::Black.WithAlpha(0.8f);
  Body->SetActive(false);
  HPDisplay->SetActive(false);
  Adder->Color = Color::White.WithAlpha(0);
  co_await Over(Duration, [this](float t) {
    const float seconds = t * Duration;
    FallBack(seconds / Falling);
    Fill->Color = seconds < Charring ? Lerp(Color::Red, Charred, seconds / Charring)
                                     : Lerp(Charred, Color::Clear, (seconds - Charring) / (Duration - Charring));
  });
  dying.Stop();
  OnEnemyDeath();
}

}  // namespace glimmora
