/*
 * Finds the sprites of a board piece in one list that holds the skins of all kinds. The `Get`
 * overloads that return a reference go through `Find` and throw where it gives null.
 */
#include "game/data/PuzzleDataLibrary.h"

#include "game/data/TableRows.h"

namespace glimmora {

const CoverSprites& PuzzleDataLibrary::Get(ECat cat) const { return Required(Find(cat)); }

const CoverSprites* PuzzleDataLibrary::Get(EPuzzleType puzzleType) const {
  const PuzzleSkinData* paw = FindRow(PuzzleSkins, &PuzzleSkinData::PuzzleType, EPuzzleType::Paw);
  // Other kinds give null even where the table has rows for them.
  return paw && puzzleType == EPuzzleType::Paw ? &paw->Cover : nullptr;
}

const CoverSprites& PuzzleDataLibrary::Get(EType type, ESpecialPuzzleType specialPuzzleType) const {
  return Required(Find(type, specialPuzzleType));
}

const CoverSprites* PuzzleDataLibrary::Find(ECat cat) const {
  for (const PuzzleSkinData& skin : PuzzleSkins) {
    // The kind is tested too, since another kind's row may have the same `Cat`, if only by
    // default.
    if (skin.PuzzleType == EPuzzleType::Linker && skin.Cat == cat) return &skin.Cover;
  }
  return nullptr;
}

const CoverSprites* PuzzleDataLibrary::Find(EType type, ESpecialPuzzleType specialPuzzleType) const {
  for (const PuzzleSkinData& skin : PuzzleSkins) {
    if (skin.PuzzleType == EPuzzleType::Special && skin.Type == type && skin.SpecialType == specialPuzzleType)
      return &skin.Cover;
  }
  return nullptr;
}

}  // namespace glimmora
