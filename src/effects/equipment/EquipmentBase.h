#pragma once

#include "engine/scene/Component.h"
#include "engine/services/Audio.h"
#include "game/common/GlimmoraEvent.h"

namespace glimmora {

// One item in battle. The scene holds all ten, and at each set-up each looks whether it is equipped.
class EquipmentBase : public Component {
 public:
  static inline GlimmoraEvent::EquipmentEvent OnTakeEffect;

  EEquipment Equipment{};
  bool Equipped = false;
  AudioClip EffectSoundClip;

  void Setup();

 protected:
  // At the item's saved level.
  float EquipmentValue() const;
  // For an item that is equipped, and for one that is not.
  virtual void SetValues() {}
  virtual void ResetValues() {}

  // Lets the player see and hear that the item is at work, if it is equipped. A volley counts as one.
  void Announce();

 private:
  int equipmentLevel = 1;
  double quietUntil = 0;
};

}  // namespace glimmora
