#pragma once

#include "effects/equipment/EquipmentBase.h"

namespace glimmora {

class Projectile;

// The items that only publish a number, which the board and the shots read.

class DiceEquipment : public EquipmentBase {
 public:
  static inline float AdditiveCriticalRate = 0;

 private:
  void Wake() override;
  void SetValues() override { AdditiveCriticalRate = EquipmentValue(); }
  void ResetValues() override { AdditiveCriticalRate = 0; }
};

class GunEquipment : public EquipmentBase {
 public:
  static inline float AdditiveCriticalValueRate = 0;

 private:
  void Wake() override;
  void SetValues() override { AdditiveCriticalValueRate = EquipmentValue(); }
  void ResetValues() override { AdditiveCriticalValueRate = 0; }
};

class StampEquipment : public EquipmentBase {
 public:
  static inline float AdditivePawSpawnRate = 0;

 private:
  void Wake() override;
  void SetValues() override { AdditivePawSpawnRate = EquipmentValue(); }
  void ResetValues() override { AdditivePawSpawnRate = 0; }
};

class ArrowEquipment : public EquipmentBase {
 public:
  // The chance that a shot flies on after a kill.
  static inline float PenetrateHitRate = 0;

  Template TextEffectTemplate;
  Node TextEffectParent;

 private:
  void Wake() override;
  void SetValues() override { PenetrateHitRate = EquipmentValue(); }
  void ResetValues() override { PenetrateHitRate = -1; }
  void ShowEffect(Projectile& projectile);
};

}  // namespace glimmora
