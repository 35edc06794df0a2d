/*
 * The record of collected equipment, built on the shared inventory rows.
 */
#pragma once

#include "game/common/GlimmoraEvent.h"
#include "game/progress/InventoryPlayData.h"

namespace glimmora {

class EquipmentPlayData : public InventoryPlayData<EquipmentPlayDataRow> {
 public:
  // Raised after the record has changed, with the item concerned.
  static inline GlimmoraEvent::EquipmentEvent OnEquipmentLevelUp, OnEquipmentStackAdded;

  // Also marks the item as obtained, even if these are its first copies.
  void AddEquipmenCount(EEquipment equipment, int count);
  void RaiseLevel(EEquipment equipment, int spendCount);

  std::string SaveFileName() const override { return "Equipments"; }
  void Overwrite(const std::string& json) override;
  std::string ToText() const override;

  GLIMMORA_FIELDS(Rows);
};

}  // namespace glimmora
