/*
 * Counts the board's pieces for each cat, draws one of the leaders, and rolls the item's chance
 * separately for each linkable piece of another type.
 */
#include "effects/equipment/PaintEquipment.h"

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBase.h"
#include "battle/board/PuzzleBoardManager.h"
#include "framework/core/ListExtensions.h"
#include "framework/core/RandomExtensions.h"

namespace glimmora {
namespace {

// Chance decides between equals.
ECat MostCommonCat(const Puzzles& pieces) {
  std::vector<ECat> leaders;
  ptrdiff_t most = 0;
  for (const auto& cat : BattleManager::ListPlayerBattleData) {
    const auto count = std::ranges::count(pieces, cat.Type, [](Ref<PuzzleBase> piece) { return piece->LinkType; });
    // Counts of 3, 5, 5 and 2 leave the second and third cat: the first 5 clears the list, the
    // next joins it, and 2 is passed over.
    if (count > most) leaders.clear();
    most = std::max(most, count);
    if (count == most) leaders.push_back(cat.Cat);
  }
  return ListExtensions::Pick(leaders);
}

}  // namespace

void PaintEquipment::Wake() { BattleManager::OnStartPlayerTurnIndex.Add(this, &PaintEquipment::Repaint); }

void PaintEquipment::Repaint(int turnIndex) {
  constexpr int TurnsBetweenRepaints = 5;
  // Indices 0, 5 and 10 pass, so index 0 is a repaint turn too.
  if (!Equipped || turnIndex % TurnsBetweenRepaints != 0) return;

  // This is a copy, so removing the paws leaves the board's own list as it is.
  auto pieces = PuzzleBoardManager::Instance->ListPuzzleOnBoard;
  std::erase_if(pieces, [](Ref<PuzzleBase> piece) { return piece->IsPaw(); });
  const ECat cat = MostCommonCat(pieces);
  for (Ref<PuzzleBase> piece : pieces) {
    if (!piece->Linkable || piece->LinkType == TypeOf(cat) || !RandomExtensions::Hit(EquipmentValue())) continue;
    piece->ChangeByPaint(cat);
    Announce();
  }
}

}  // namespace glimmora
