#pragma once

#include "engine/services/Audio.h"
#include "rewards/chests/GachaFlash.h"
#include "rewards/chests/GiftView.h"

namespace glimmora {

// The large card on which a chest's gifts are revealed one at a time.
class GachaResult : public GiftView {
 public:
  Event<> OnShowEnd;

  Ref<ui::Image> BackLight;
  Ref<ZELKLocalizer> RewardName;
  Ref<ui::Image> LegendCatGlow;
  Ref<GachaFlash> Flash;
  AnimationCurve SpinCurve = AnimationCurve::EaseInOut();
  // The picture to spin in black: a portrait's aura would blot out its shape.
  std::function<Sprite(Sprite portrait)> SilhouetteOf = std::identity();
  AudioClip VeilSound, LegendVeilSound;

  void SetupCat(Sprite sprite, const std::string& nameKey, const std::string& tierKey, Color tierTextColor,
                Color tierFrameColor) {
    PresentCat(sprite, nameKey, tierKey, tierTextColor, tierFrameColor);
  }
  void SetBackLightSprite(Sprite backLight) { SetTierLightSprite(backLight); }
  // Reveals the gift that is set up: a legend as a silhouette that spins and bursts, any other at once.
  void SetAsLegend(bool isLegend);

 private:
  Ref<ui::Image> TierLight() const override { return BackLight; }
  Ref<ZELKLocalizer> GiftName() const override { return RewardName; }
  Routine RevealLegend();
  Routine Burst(Sprite portrait);

  RoutineHandle reveal;
};

}  // namespace glimmora
