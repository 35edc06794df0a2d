/*
 * Looks up equipment rows and works out what depends on a level: an item's value, its text and the
 * sprite behind it. The two text keys of a row stay empty until `Naming` has run on it.
 */
#include "game/data/EquipmentDataLibrary.h"

#include <cctype>

#include "framework/core/ListExtensions.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/TableRows.h"

namespace glimmora {

void EquipmentData::Naming() {
  std::string name = ToString(Equipment);
  for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
  EquipmentNameKey = "EQUIPMENT_NAME_" + name;
  EquipmentDescriptionKey = "EQUIPMENT_BOOK_" + name;
}

float EquipmentData::GetValue(int level) const { return ValueAtLevel(StartValue, RaiseValue, level); }

std::string EquipmentData::GetValueString(int level) const {
  return GlimmoraExtensions::ToPercentString(GetValue(level));
}

const EquipmentData& EquipmentDataLibrary::Get(EEquipment equipment) const {
  return RequiredRow(DB, &EquipmentData::Equipment, equipment);
}

Sprite EquipmentDataLibrary::GetBackSprite(bool known, int level) const {
  if (!known) return UnknownBackSprite;
  // A level in no band, whether below the first, in a gap or past the end, takes the last row, so
  // `BackSprites` must not be empty.
  const EquipmentBackSprite* band = FindBand(BackSprites, level);
  return band ? band->Sprite : BackSprites.back().Sprite;
}

EEquipment EquipmentDataLibrary::PickUnlocked(int highestStage) const {
  std::vector<EEquipment> unlocked;
  // An item joins the draw at its own stage: one with `UnlockStage` 5 is in from a highest stage
  // of 5.
  for (const EquipmentData& item : DB) {
    if (item.UnlockStage <= highestStage) unlocked.push_back(item.Equipment);
  }
  return ListExtensions::Pick(unlocked);
}

}  // namespace glimmora
