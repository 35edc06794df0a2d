#pragma once

#include "engine/render/Sprite.h"
#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"

namespace glimmora {

struct CoverSprites {
  Sprite Puzzle;
  Sprite Glow;
  // What the particles of the piece's back light are drawn with.
  Sprite Additive;
  GLIMMORA_FIELDS(Puzzle, Glow, Additive);
};

// A linker's skin is found by `Cat`, a special piece's by `Type` and `SpecialType`.
struct PuzzleSkinData {
  EPuzzleType PuzzleType{};
  EType Type{};
  ECat Cat{};
  ESpecialPuzzleType SpecialType{};
  CoverSprites Cover;
  GLIMMORA_FIELDS(PuzzleType, Type, Cat, SpecialType, Cover);
};

struct PuzzleDataLibrary {
  std::vector<PuzzleSkinData> PuzzleSkins;
  GLIMMORA_FIELDS(PuzzleSkins);

  const CoverSprites& Get(ECat cat) const;
  // The paw's cover. Null for the other kinds, which have many.
  const CoverSprites* Get(EPuzzleType puzzleType) const;
  const CoverSprites& Get(EType type, ESpecialPuzzleType specialPuzzleType) const;

  // Null where the table has no such skin.
  const CoverSprites* Find(ECat cat) const;
  const CoverSprites* Find(EType type, ESpecialPuzzleType specialPuzzleType) const;
};

}  // namespace glimmora
