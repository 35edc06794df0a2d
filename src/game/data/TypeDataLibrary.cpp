/*
 * Finds an element's row, its deck page frame and its damage factors, and throws where a row is
 * missing.
 */
#include "game/data/TypeDataLibrary.h"

#include "game/data/TableRows.h"

namespace glimmora {

// Call it on the row of the type that is hit.
float TypeData::GetDamageWeight(EType attackType) const {
  return RequiredRow(Weights, &DamageWeight::TargetType, attackType).Weight;
}

const TypeData& TypeDataLibrary::Get(EType type) const { return RequiredRow(DB, &TypeData::Type, type); }

const CatTypeInventoryFrameSkin& TypeDataLibrary::GetInventoryFrame(EType type) const {
  return RequiredRow(InventoryFrames, &CatTypeInventoryFrameSkin::Type, type);
}

}  // namespace glimmora
