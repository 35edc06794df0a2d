#pragma once

#include "effects/equipment/EquipmentBase.h"

namespace glimmora {

class EnemyBase;

// May weaken an enemy that survives damage of any kind.
class PoisonEquipment : public EquipmentBase {
 public:
  Template SplashTemplate;

 private:
  void Wake() override;
  void Debuff(EnemyBase& enemy);

  // Of each debuff.
  static constexpr int sustainTurn = 1;
};

}  // namespace glimmora
