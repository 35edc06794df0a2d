/*
 * Finds cats by identity, element or tier, and works out their stats at a level. The lists hold
 * pointers into `DB`, so they are good only while it stays unchanged.
 */
#include "game/data/CatDataLibrary.h"

#include "framework/core/ListExtensions.h"
#include "game/data/TableRows.h"

namespace glimmora {
namespace {

template <class Key>
std::vector<const CatData*> CatsWith(const std::vector<CatData>& cats, Key CatData::*field, Key key) {
  std::vector<const CatData*> found;
  for (const CatData& cat : cats) {
    if (cat.*field == key) found.push_back(&cat);
  }
  return found;
}

}  // namespace

float CatData::Ability::GetValue(int level) const {
  if (Stat != ECatStat::Attack) return ValueAtLevel(StartValue, RaiseValue, level);
  float value = StartValue;
  // Uses the weight of the level being reached. From 5 with a weight of 1.5, level 2 gives 7 and
  // level 3 gives 10; rounding only at the end would give 11.
  for (int reached = 1; reached < level; ++reached) value = std::floor(value * GetWeight(reached + 1));
  return value;
}

float CatData::Ability::GetWeight(int level) const {
  const WeightStep* step = FindBand(Weight, level);
  // A level outside the bands leaves the attack as it was.
  return step ? step->Weight : 1;
}

const CatData::Ability& CatData::GetAbility(ECatStat stat) const {
  return RequiredRow(Abilities, &Ability::Stat, stat);
}

const CatData& CatDataLibrary::Get(ECat cat) const { return RequiredRow(DB, &CatData::Cat, cat); }
std::vector<const CatData*> CatDataLibrary::Get(EType type) const { return CatsWith(DB, &CatData::Type, type); }
std::vector<const CatData*> CatDataLibrary::Get(ETier tier) const { return CatsWith(DB, &CatData::Tier, tier); }

ECat CatDataLibrary::PickUnlocked(ETier tier, int highestStage) const {
  auto cats = Get(tier);
  std::erase_if(cats, [highestStage](const CatData* cat) { return cat->UnlockStage > highestStage; });
  // The fallback ends at `Normal`, so that tier needs a cat unlocked at `highestStage`.
  if (cats.empty() && tier != ETier::Normal)
    return PickUnlocked(static_cast<ETier>(static_cast<int>(tier) - 1), highestStage);
  return ListExtensions::Pick(cats)->Cat;
}

}  // namespace glimmora
