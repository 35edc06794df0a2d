#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/services/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace glimmora {

// The bar of keys toward the next royal chest. It shows what it is told, and never reads the player's keys.
class RoyalChestKeyProgressDisplay : public Component {
 public:
  // The added keys are all shown, and a chest that they filled has glowed. One raise may cover several keys.
  static inline Event<> OnFinishDisplayUpdate;

  // `Fill` climbs to `PreFill`, which is set at once.
  Ref<ui::Image> Fill, PreFill;
  // The marker at the fill's end.
  Node KeyRect;
  Ref<ui::Label> Counter;
  // Where flying keys land.
  Node CenterOfKey;
  Ref<ParticleSystem> ChestBackLight;
  Node Light;
  AudioClip KeySoundClip;

  int Current = 0, Max = 1;

  // Ends every animation without a report.
  void ResetView(int current, int max);
  void AddKey(int count);

  bool IsPlaying() const { return filling.IsRunning(); }
  bool IsGlowing() const { return glow.IsRunning(); }

 private:
  void ShowCount();
  void UpdateKeyRect(bool hasKey, float progress);
  void UpdateCounter(int current, int max);
  void UpdateFillAmount();
  Routine FillUp();
  Routine Pop();
  Routine Glow();

  RoutineHandle filling, pop, glow;
};

}  // namespace glimmora
