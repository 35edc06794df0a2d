#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/Enums.h"

namespace glimmora {

// Swells its object, a slot of the top bar, when the item in that slot takes effect.
class EquipmentPulse : public Component {
 public:
  int Slot = 0;
  float Duration = 0;
  AnimationCurve ScaleCurve;
  Ref<ParticleSystem> Sparkle;

 private:
  void Wake() override;
  void OnDisable() override { Object().LocalScale = Vec3(1); }
  void PulseFor(EEquipment equipment);
  Routine Pulse();

  RoutineHandle pulse;
};

}  // namespace glimmora
