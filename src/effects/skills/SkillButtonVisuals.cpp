/*
 * Animates the dressing of the skill buttons: a flash, two shared clocks and a trailing gauge.
 */
#include "effects/skills/SkillButtonVisuals.h"

#include "effects/skills/SkillButton.h"

namespace glimmora {

void SkillButtonCatGlowEffect::Flash() { RestartRoutine(glow, Glow()); }

void SkillButtonCatGlowEffect::ResetGlow() {
  glow.Stop();
  rawImage->Color = Color::White.WithAlpha(0);
}

Routine SkillButtonCatGlowEffect::Glow() {
  co_await Over(Duration, [this](float t) { rawImage->Color = Color::White.WithAlpha(Curve(t)); });
}

void SkillButtonSpinnerIndexer::FixedUpdate() {
  constexpr int StepsPerSprite = 4;
  check = (check + 1) % StepsPerSprite;
  if (check == 0) index = (index + 1) % Sprites.size();
}

void SkillButtonGaugeBlinkEvaluator::Update() {
  t += Time::Delta() / LoopDuration;
  // Subtracting 1 keeps the remainder, so the loop does not drift.
  if (t >= 1) t -= 1;
}

void SkillButtonGaugeFollower::FixedUpdate() {
  const float shown = Follower->FillAmount;
  // From 0.30 towards 0.50 it moves to 0.31; within one step it lands exactly on the target.
  Follower->FillAmount =
      std::clamp(TargetButton->SkillPoint, shown - SkillButton::GaugeStep, shown + SkillButton::GaugeStep);
}

}  // namespace glimmora
