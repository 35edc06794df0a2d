/*
 * Plays the reveal of the gift already set up on the card and raises OnShowEnd when the player may
 * move on. A plain gift gets there at once, a legend after a routine that hides the portrait,
 * spins its silhouette and bursts into the real picture.
 */
#include "rewards/chests/GachaResult.h"

#include "framework/audio/ZELKAudioManager.h"

namespace glimmora {
namespace {

const Vec3 LightScale{2, 2, 1};
const Vec3 BurstScale{1.1f, 1.1f, 1};

}  // namespace

void GachaResult::SetAsLegend(bool isLegend) {
  // The last reveal may have been cut short in any pose.
  reveal.Stop();
  Cat->Object().LocalRotation = NoRotation;
  Cat->Object().LocalScale = Vec3(1);
  BackLight->Object().LocalScale = LightScale;
  LegendCatGlow->SetEnabled(false);

  ZELKAudioManager::Instance->PlaySFX(VeilSound);
  Cat->Color = isLegend ? Color::Black : Color::White;
  // Listeners run inside this call, before it returns to the page.
  if (!isLegend) return OnShowEnd();
  reveal = StartRoutine(RevealLegend());
}

Routine GachaResult::RevealLegend() {
  // The real portrait lives only in this routine until Burst puts it back, so a gift must be set
  // up again before another reveal.
  const Sprite portrait = std::exchange(Cat->Sprite, SilhouetteOf(Cat->Sprite));
  ShowDetails(false);
  co_await Seconds(0.4f);

  ZELKAudioManager::Instance->PlaySFX(LegendVeilSound);
  // 1800 degrees are five full turns, so a curve that ends at 1 brings the cat round to face the
  // front.
  co_await Over(1.8f, [this](float t) { Cat->Object().LocalRotation = Euler(0, 1800 * SpinCurve(t), 0); });
  Cat->Object().LocalRotation = NoRotation;
  co_await Seconds(0.2f);

  co_await Burst(portrait);
  OnShowEnd();
}

Routine GachaResult::Burst(Sprite portrait) {
  LegendCatGlow->SetEnabled(true);
  co_await Over(0.1f, [this](float t) {
    Cat->Object().LocalScale = Vec3(1 - t);
    LegendCatGlow->Color = Color::White.WithAlpha(t);
  });

  // The swap happens at scale 0 under a full glow, where it can't be seen.
  Cat->Sprite = portrait;
  Cat->Color = Color::White;
  co_await Over(0.1f, [this](float t) { Cat->Object().LocalScale = BurstScale * t; });

  Flash->Flash();
  ShowDetails(true);
  co_await Over(0.1f, [this](float t) {
    Cat->Object().LocalScale = Lerp(BurstScale, Vec3(1), t);
    BackLight->Object().LocalScale = LightScale * t;
  });

  const AnimationCurve fade{{0, 1, 0, 0}, {1, 0, -3, 0}};
  co_await Over(0.2f, [&](float t) { LegendCatGlow->Color.a = fade(t); });
  LegendCatGlow->SetEnabled(false);
}

}  // namespace glimmora
