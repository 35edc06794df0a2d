#pragma once

#include "battle/board/PuzzleBase.h"

namespace glimmora {

// What the pieces of a board allow. Nothing here changes them.
namespace BoardRules {

// One of the eight surrounding cells.
bool IsNeighbor(const PuzzleBase& current, const PuzzleBase& previous);
// The rule holds from piece to piece, so a paw can bridge two elements.
bool CanFollow(const PuzzleBase& current, const PuzzleBase& previous);
// Whether there is a valid link to draw or a special piece to tap.
bool HasMove(const Puzzles& board);
// Whether there could be a link, were the unfrozen pieces other ones.
bool HasRoomForLink(const Puzzles& board);

bool BlastsColumn(const PuzzleBase& blaster, int column);
bool BlastsRow(const PuzzleBase& blaster, int row);
// In the board's order, without the blaster.
Puzzles BlastTargets(const Puzzles& board, const PuzzleBase& blaster);

}  // namespace BoardRules

}  // namespace glimmora
