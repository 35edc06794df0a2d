/*
 * Changes the equipment record in a fixed order: the row first, then the deck alert, then the
 * event, so that a listener reads the new state.
 */
#include "game/progress/EquipmentPlayData.h"

#include "framework/save/JsonReader.h"
#include "framework/save/JsonWriter.h"
#include "game/progress/AlertManager.h"

namespace glimmora {

void EquipmentPlayData::AddEquipmenCount(EEquipment equipment, int count) {
  AddCopies(equipment, count);
  AlertManager::Refresh(&AlertManager::CheckUpgradableEquipment);
  OnEquipmentStackAdded(equipment);
}

void EquipmentPlayData::RaiseLevel(EEquipment equipment, int spendCount) {
  // Without a row nothing is spent, and no listener hears of a level.
  if (!SpendCopiesOnLevel(equipment, spendCount)) return;
  AlertManager::Refresh(&AlertManager::CheckUpgradableEquipment);
  OnEquipmentLevelUp(equipment);
}

void EquipmentPlayData::Overwrite(const std::string& json) {
  Rows = FromJson<EquipmentPlayData>(json, EJsonMode::Salvage).Rows;
}

std::string EquipmentPlayData::ToText() const { return ToJson(*this); }

}  // namespace glimmora
