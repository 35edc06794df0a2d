/*
 * Animates the key bar. `AddKey` raises the count and `PreFill` at once, then `FillUp` lets `Fill`
 * catch up frame by frame. A bar that is not full reports its end right after that; a full one
 * runs `Glow` first, which reports when it is over.
 */
#include "rewards/results/RoyalChestKeyProgressDisplay.h"

#include "engine/scene/Time.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/core/Format.h"

namespace glimmora {
namespace {

// A share of the whole bar: 2 keys of 10 add 0.2, which takes about 40 frames.
constexpr float FillPerFrame = 0.005f;

}  // namespace

void RoyalChestKeyProgressDisplay::ResetView(int current, int max) {
  StopAllRoutines();
  Current = current;
  Max = max;
  ShowCount();
  // Must follow `ShowCount`, which sets `PreFill`; the bar then stands at its count without
  // climbing.
  Fill->FillAmount = PreFill->FillAmount;
  CenterOfKey->LocalScale = Light->LocalScale = Vec3(1);
  Light->SetActive(current == max);
  ChestBackLight->SetActive(current == max);
}

void RoyalChestKeyProgressDisplay::AddKey(int count) {
  // Keys beyond the need are not shown: 8 of 10 plus 5 gives 10.
  Current = std::min(Max, SaturatingAdd(Current, count));
  ShowCount();
  // The running `FillUp` compares with `PreFill` on each frame, so it climbs to the new target by
  // itself, and one report covers both additions.
  if (IsPlaying()) {
    if (pop.IsRunning()) RestartRoutine(pop, Pop());
    return;
  }
  ZELKAudioManager::Instance->PlaySFX(KeySoundClip);
  RestartRoutine(pop, Pop());
  filling = StartRoutine(FillUp());
}

void RoyalChestKeyProgressDisplay::ShowCount() {
  // `Max` divides here, so it must not be 0.
  PreFill->FillAmount = Clamp01(static_cast<float>(Current) / static_cast<float>(Max));
  UpdateKeyRect(Current > 0, PreFill->FillAmount);
  UpdateCounter(Current, Max);
}

void RoyalChestKeyProgressDisplay::UpdateKeyRect(bool hasKey, float progress) {
  KeyRect->AnchorMin = KeyRect->AnchorMax = {progress, 0.5f};
  KeyRect->AnchoredPosition = {0, 0};
  KeyRect->SetActive(hasKey);
}

void RoyalChestKeyProgressDisplay::UpdateCounter(int current, int max) {
  Counter->Text = Format("{0}/{1}", std::min(current, max), max);
}

void RoyalChestKeyProgressDisplay::UpdateFillAmount() {
  Fill->FillAmount = std::min(Fill->FillAmount + FillPerFrame, PreFill->FillAmount);
}

Routine RoyalChestKeyProgressDisplay::FillUp() {
  do {
    UpdateFillAmount();
    co_await NextFrame();
  } while (Fill->FillAmount < PreFill->FillAmount);

  if (Current < Max) {
    OnFinishDisplayUpdate();
  } else if (!IsGlowing()) {
    glow = StartRoutine(Glow());
  }
}

Routine RoyalChestKeyProgressDisplay::Pop() {
  const AnimationCurve curve = AnimationCurve::Pulse();
  co_await Over(0.2f, [&](float t) { CenterOfKey->LocalScale = Lerp(Vec3(1), Vec3(1.25f, 1.25f, 1), curve(t)); });
}

Routine RoyalChestKeyProgressDisplay::Glow() {
  constexpr float Duration = 2.5f, GrowDuration = 0.75f, DegreesPerSecond = -60;
  ChestBackLight->SetActive(true);
  ChestBackLight->Play();
  Light->SetActive(true);
  co_await Over(Duration, [this](float t) {
    // The light reaches full size after 0.75 of the 2.5 seconds, at t = 0.3, and turns 150 degrees
    // in all.
    Light->LocalScale = Vec3(Clamp01(t * Duration / GrowDuration));
    Light->LocalRotation = Euler(0, 0, t * Duration * DegreesPerSecond);
  });
  OnFinishDisplayUpdate();
}

}  // namespace glimmora
