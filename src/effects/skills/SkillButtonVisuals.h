#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "framework/core/ZELKSingleton.h"

namespace glimmora {

class SkillButton;

// A flash over the cat.
class SkillButtonCatGlowEffect : public Component {
 public:
  // The overlay.
  Ref<ui::Image> rawImage;
  float Duration = 0;
  // The overlay's alpha.
  AnimationCurve Curve;

  void Flash();
  void ResetGlow();

 private:
  Routine Glow();

  RoutineHandle glow;
};

// Counts the frames of the full buttons' rings, so that they all turn in step.
class SkillButtonSpinnerIndexer : public ZELKSingleton<SkillButtonSpinnerIndexer> {
 public:
  std::vector<Sprite> Sprites;

  Sprite IndexedSprite() const { return Sprites[index]; }

 private:
  void Wake() override { SetAsSingleton(this, false); }
  void FixedUpdate() override;

  int check = 0;
  size_t index = 0;
};

class SkillButtonAvailableSpinner : public Component {
 public:
  Ref<ui::Image> Spinner;

 private:
  void Update() override { Spinner->Sprite = SkillButtonSpinnerIndexer::Instance->IndexedSprite(); }
};

// Times the full buttons' glows, so that they all blink in step.
class SkillButtonGaugeBlinkEvaluator : public ZELKSingleton<SkillButtonGaugeBlinkEvaluator> {
 public:
  float LoopDuration = 0.7f;
  AnimationCurve AlphaLoopCurve{{0, 0, 0, 1}, {0.5f, 0.5f, 0, 0}, {1, 0, -1, 0}};

  float Alpha() const { return AlphaLoopCurve(t); }

 private:
  void Wake() override { SetAsSingleton(this, false); }
  void Update() override;

  float t = 0;
};

class SkillButtonGaugeBlinker : public Component {
 public:
  Ref<ui::Image> Glow;

 private:
  void Update() override { Glow->Color = Color::White.WithAlpha(SkillButtonGaugeBlinkEvaluator::Instance->Alpha()); }
};

// A second gauge that trails behind the button's own.
class SkillButtonGaugeFollower : public Component {
 public:
  Ref<ui::Image> Follower;
  Ref<SkillButton> TargetButton;

 private:
  void FixedUpdate() override;
};

}  // namespace glimmora
