#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"

namespace glimmora {

// The chest page's white light.
class GachaFlash : public Component {
 public:
  Ref<ui::Image> Light;
  AnimationCurve Curve{{0, 1, 0, -2}, {1, 0, 0, 0}};

  // Makes an effect that is under way start over instead.
  void Flash();
  // Leaves the screen white until the next flash.
  void SlowBright(float duration);
  void Stop();

 private:
  void OnDisable() override { Stop(); }
  Routine FadeOut();
  Routine Brighten(float duration);
  Routine Shine(float duration, std::function<float(float)> opacity);

  float t = 0;
  RoutineHandle effect;
};

}  // namespace glimmora
