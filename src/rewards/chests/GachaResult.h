#pragma once

#include "engine/services/Audio.h"
#include "rewards/chests/GachaFlash.h"
#include "rewards/chests/GiftView.h"

namespace glimmora {

// The large card on which a chest's gifts are revealed one at a time.
class GachaResult : public GiftView {
 public:
  Event<> OnShowEnd;

  Ref<ui::Image> LegendCatGlow;
  Ref<GachaFlash> Flash;
  AnimationCurve SpinCurve = AnimationCurve::EaseInOut();
  AudioClip VeilSound, LegendVeilSound;

  // Reveals the gift that is set up: a legend as a silhouette that spins and bursts, any other at once.
  void SetAsLegend(bool isLegend);

 private:
  Routine RevealLegend();
  Routine Burst();

  RoutineHandle reveal;
};

}  // namespace glimmora
