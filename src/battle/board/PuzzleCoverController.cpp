/*
 * Animates a piece's face. A forward spin fades the front glow, then starts the flip, and the
 * tweener's arrival at its end raises OnFireTriggered; the flip back raises nothing here. Blinking
 * and scaling each have a handle that keeps them to one running routine.
 */
#include "battle/board/PuzzleCoverController.h"

#include "engine/scene/Time.h"
#include "framework/tween/ZELKTweener.h"
#include "game/data/PuzzleDataLibrary.h"

namespace glimmora {

void PuzzleCoverController::Wake() {
  Viewer.FlipTweener->OnTweenForwardArrivedAtOne.Add(this, &PuzzleCoverController::OnFinishCoverSpin);
}

void PuzzleCoverController::Setup(const CoverSprites& cover) {
  Viewer.Cover->Sprite = cover.Puzzle;
  Viewer.Cover->Color = Color::White;
  Viewer.FrontGlow->Sprite = Viewer.FrontLight->Sprite = cover.Glow;
  Viewer.BackLight->Settings.Picture = cover.Additive;
}

void PuzzleCoverController::SetEffectColor(Color color) {
  Viewer.SpinWind->StartColor = Viewer.BackOrbParticle->StartColor = color;
}

void PuzzleCoverController::Glow(bool on) {
  Viewer.FrontGlow->SetActive(on);
  // Set again on each call, because GlowOutAndFlip leaves the alpha at 0.
  Viewer.FrontGlow->Color = Color::White.WithAlpha(LinkedGlowAlpha);
  on ? Viewer.BackLight->Play() : Viewer.BackLight->Stop();
}

void PuzzleCoverController::Blink(bool on) {
  Viewer.FrontLight->SetActive(on);
  if (!on) return blinking.Stop();
  // Blinking ends only through Stop, and the handle reaches only the routine started last, so a
  // second one must not start beside it.
  if (!blinking.IsRunning()) blinking = StartRoutine(Blinking());
}

void PuzzleCoverController::Spin(bool forward) {
  if (!forward) return Viewer.FlipTweener->TweenReverse();
  Viewer.BackOrbParticle->Play();
  StartRoutine(GlowOutAndFlip());
}

// A scaling under way turns back where it is.
void PuzzleCoverController::Enlarge(bool on) {
  ScaleDir = on ? 1 : -1;
  if (!scaling.IsRunning()) scaling = StartRoutine(Scale());
}

void PuzzleCoverController::OnFinishCoverSpin() {
  OnFireTriggered();
  Viewer.BackOrbParticle->Stop();
}

Routine PuzzleCoverController::GlowOutAndFlip() {
  // Full for the first 0.06 of the 0.2 seconds, then down to 0.
  static const AnimationCurve glowOut{{0, 1, 0, 0}, {0.3f, 1, 0, -0.7f}, {1, 0, -0.7f, 0}};
  Viewer.FrontGlow->SetActive(true);
  co_await Over(0.2f, [this](float t) { Viewer.FrontGlow->Color = Color::White.WithAlpha(glowOut(t)); });
  Viewer.FrontGlow->SetActive(false);
  Viewer.FlipTweener->TweenForward();
  Viewer.SpinWind->Play();
}

Routine PuzzleCoverController::Blinking() {
  const auto light = [this](float t) { Viewer.FrontLight->Color = Color::White.WithAlpha(Lerp(0.2f, 0.5f, t)); };
  for (;;) {
    co_await Over(0.1f, light);
    co_await Over(0.1f, [light](float t) { light(1 - t); });
  }
}

Routine PuzzleCoverController::Scale() {
  while (ScaleT != (ScaleDir > 0 ? 1 : 0)) {
    // Clamping lands exactly on 0 or 1, which the loop's comparison needs in order to end. A full
    // change takes 0.1 seconds; turned back at 0.4, it needs 0.04.
    ScaleT = Clamp01(ScaleT + ScaleDir * Time::Delta() / 0.1f);
    const float scale = Lerp(smallScale, largeScale, ScaleT);
    Viewer.EnlargeTransform->LocalScale = {scale, scale, 1};
    co_await NextFrame();
  }
}

}  // namespace glimmora
