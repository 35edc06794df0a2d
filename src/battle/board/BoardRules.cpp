/*
 * Answers from the pieces' points, kinds and flags which links are possible and what a blast hits;
 * HasMove and HasRoomForLink share one search over neighbouring pairs.
 */
#include "battle/board/BoardRules.h"

#include "battle/Grid.h"

namespace glimmora {

namespace BoardRules {
namespace {

// Each pair is tried in both orders, so `suit` may treat its two pieces differently. A piece
// paired with itself drops out, its distance being 0.
bool HasUnfrozenNeighbors(const Puzzles& board, auto suit) {
  for (Ref<PuzzleBase> a : board) {
    for (Ref<PuzzleBase> b : board) {
      if (a->Linkable && b->Linkable && IsNeighbor(*a, *b) && suit(*a, *b)) return true;
    }
  }
  return false;
}

}  // namespace

bool IsNeighbor(const PuzzleBase& current, const PuzzleBase& previous) {
  const GridPoint distance = glm::abs(current.Point() - previous.Point());
  // Diagonals count: (2, 1) and (3, 2) differ by 1 and 1.
  return std::max(distance.x, distance.y) == 1;
}

bool CanFollow(const PuzzleBase& current, const PuzzleBase& previous) {
  return IsNeighbor(current, previous) &&
         (current.LinkType == previous.LinkType || current.IsPaw() || previous.IsPaw());
}

bool HasMove(const Puzzles& board) {
  // Two paws alone are no move; a paw beside a cat is found in the order that has the cat first.
  return std::ranges::any_of(board, [](Ref<PuzzleBase> puzzle) { return puzzle->IsSpecial() && puzzle->Firable; }) ||
         HasUnfrozenNeighbors(board, [](const auto& a, const auto& b) { return !a.IsPaw() && CanFollow(a, b); });
}

bool HasRoomForLink(const Puzzles& board) {
  return HasUnfrozenNeighbors(board, [](const auto&, const auto&) { return true; });
}

bool BlastsColumn(const PuzzleBase& blaster, int column) {
  if (blaster.SpecialType == ESpecialPuzzleType::Horizontal) return false;
  const bool isSide = column == 0 || column == ColumnCount - 1;
  // On 7 columns a SideAndCross blaster in column 2 hits columns 0, 2 and 6.
  return column == blaster.Point().x || (isSide && blaster.SpecialType == ESpecialPuzzleType::SideAndCross);
}

bool BlastsRow(const PuzzleBase& blaster, int row) {
  return blaster.SpecialType != ESpecialPuzzleType::Vertical && row == blaster.Point().y;
}

Puzzles BlastTargets(const Puzzles& board, const PuzzleBase& blaster) {
  Puzzles targets;
  for (Ref<PuzzleBase> puzzle : board) {
    const GridPoint point = puzzle->Point();
    // Leaves out frozen pieces and those still below the board.
    if (!puzzle->Firable || puzzle.Get() == &blaster || point.y < 0) continue;
    if (BlastsColumn(blaster, point.x) || BlastsRow(blaster, point.y)) targets.push_back(puzzle);
  }
  return targets;
}

}  // namespace BoardRules

}  // namespace glimmora
