#pragma once

#include "engine/ui/Effects.h"
#include "framework/core/ZELKSingleton.h"

namespace glimmora {

class FadeManager : public ZELKSingleton<FadeManager> {
 public:
  // The cover, a canvas of its own.
  Node Fader;
  Ref<ui::CanvasGroup> Group;

  // Covers the screen, holds for `delay` seconds whatever the time scale, and uncovers it.
  void Fade(float outDuration, float delay, float inDuration);

 private:
  void Wake() override { SetAsSingleton(*this, true); }
  Routine Run(float outDuration, float delay, float inDuration);

  RoutineHandle fading;
};

}  // namespace glimmora
