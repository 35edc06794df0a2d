#pragma once

#include <string>

#include "game/progress/Repairs.h"

// The values that the game keeps under keys of their own, beside its records.
namespace glimmora::StoredValues {

// Keeps what is stored under the key beside it, under the first free one of `<key>.damaged`, `<key>.damaged2`, …,
// unless one of them holds it already, so that no earlier copy is written over. Returns the name that holds it.
std::string KeepDamagedCopy(const std::string& key);

// A count is stored as a number. The text or the bytes of a whole number, as a hand edit or another program leaves
// it, read as that number, which is stored back as one. Anything else counts as 0 and is kept aside.
int LoadCount(const std::string& key, Repairs& repairs);

// The rewards that are owed across a restart: counts of chests and the failed page's buff, and the boss chests' names.
void LoadDebts(Repairs& repairs);

}  // namespace glimmora::StoredValues
