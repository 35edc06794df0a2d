#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/ui/ScrollView.h"

namespace glimmora {

class DeckScrollSlider : public Component {
 public:
  Ref<ui::ScrollView> Scroll;
  AnimationCurve SlideCurve{{0, 0, 0, 2}, {1, 1}};
  float SlideDuration = 0.2f;

  // 1 is the top. A slide that another replaces never calls its `onEnd`.
  void SlideTo(float position, std::function<void()> onEnd);

 private:
  Routine Slide(float target, std::function<void()> onEnd);

  RoutineHandle sliding;
};

}  // namespace glimmora
