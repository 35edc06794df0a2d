/*
 * Moves a record between its text and the store; a save clears the changed mark only after handing
 * over the text.
 */
#include "framework/save/SavablePlayData.h"

#include "engine/services/Store.h"

namespace glimmora {

void SavablePlayData::Save(bool force) {
  if (!dirty && !force) return;
  Store::Get().SetString(SaveFileName(), ToText());
  dirty = false;
}

bool SavablePlayData::Load() {
  if (!Store::Get().Has(SaveFileName())) return false;
  Overwrite(Store::Get().GetString(SaveFileName()));
  return true;
}

}  // namespace glimmora
