#pragma once

#include "engine/scene/Component.h"
#include "engine/services/Audio.h"
#include "game/common/Enums.h"

namespace glimmora {

class EnemyBase;

// Shows every hit on an enemy as a number.
class DamageTextSpawnListener : public Component {
 public:
  Template DamageTextTemplate, CriticalTextTemplate;
  Node TextEffectParent;
  AudioClip CriticalSoundClip;

 private:
  void Wake() override;
  void ShowDamageText(EnemyBase& enemy, int64_t damage, EType projectileType, EType enemyType, bool isCritical);
};

}  // namespace glimmora
