#pragma once

#include "effects/equipment/EquipmentBase.h"

namespace glimmora {

// The items that give skill points.
class ChargingEquipment : public EquipmentBase {
 public:
  Template ChargeTemplate;

 protected:
  void ChargeButton(int index);
};

// Charges every button as the battle starts.
class BatteryEquipment : public ChargingEquipment {
 private:
  void Wake() override;
  void ChargeOnStart();
};

// Charges a random button, even a full or a broken one, in every player turn.
class ChargerEquipment : public ChargingEquipment {
 private:
  void Wake() override;
  void Charge();
};

}  // namespace glimmora
