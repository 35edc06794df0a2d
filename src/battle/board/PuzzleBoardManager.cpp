/*
 * Keeps the list of pieces and plays out a move on them. A link or a tapped special piece sets
 * pieces flipping and counts them in TotalCountPuzzleToFire; each piece reports its shot through
 * RemovePuzzleToFire, and the last report starts the refill. When the new pieces rest, CheckCombo
 * sets off the next queued special piece, which leads back to the same count, until the queue is
 * empty and BattleManager takes over.
 */
#include "battle/board/PuzzleBoardManager.h"

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "battle/board/BoardDarknessController.h"
#include "battle/board/BoardRules.h"
#include "battle/board/PuzzleLinkHandler.h"
#include "effects/equipment/RateEquipment.h"
#include "effects/equipment/RibbonEquipment.h"
#include "effects/feedback/Banners.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/core/Format.h"
#include "framework/core/ListExtensions.h"
#include "framework/core/RandomExtensions.h"
#include "game/data/DataManager.h"
#include "game/debug/TestManager.h"

namespace glimmora {
namespace {

constexpr int ShortestLinkWithBanner = 6;

// Makes the piece a paw or one of the deck's cats.
void Draw(PuzzleBase& puzzle) {
  if (RandomExtensions::Hit(DataManager::Balance().PawPuzzleSpawnPercentage / 100 +
                            StampEquipment::AdditivePawSpawnRate)) {
    puzzle.PuzzleType = EPuzzleType::Paw;
    puzzle.LinkType = EType::None;
  } else {
    puzzle.PuzzleType = EPuzzleType::Linker;
    puzzle.SetCat(ListExtensions::Pick(BattleManager::ListPlayerBattleData).Cat);
  }
}

}  // namespace

void PuzzleBoardManager::Wake() {
  SetAsSingleton(*this, false);
  PuzzleLinkHandler::OnAddLinkedPuzzle.Add(this, &PuzzleBoardManager::LinkPuzzle);
  PuzzleLinkHandler::OnRemoveLinkedPuzzle.Add(this, &PuzzleBoardManager::UnlinkPuzzle);
  PuzzleLinkHandler::OnClickSinglePuzzle.Add(this, &PuzzleBoardManager::OnClickSingleSpecialPuzzle);
  PuzzleLinkHandler::OnLinkComplete.Add(this, &PuzzleBoardManager::OnLinkComplete);
  // A forced result has to stop the board too, or pending refills and combos would go on.
  for (Event<>* stop : {&BattleManager::OnResetBattle, &TestManager::OnForceWin, &TestManager::OnForceLose}) {
    stop->Add(this, &PuzzleBoardManager::ForceStop);
  }
}

bool PuzzleBoardManager::IsPuzzleMoveFinished() const {
  return std::ranges::none_of(ListPuzzleOnBoard, [](auto puzzle) { return puzzle->MoveController->IsMoving(); });
}

void PuzzleBoardManager::ForceStop() {
  StopAllRoutines();
  // The lists would otherwise refer to pieces that the clean-up destroys, and a count left over
  // would keep the next battle's from reaching zero.
  ListPuzzleOnBoard.clear();
  QueueComboPuzzle.clear();
  TotalCountPuzzleToFire = 0;
}

PuzzleBase& PuzzleBoardManager::CreateNewPuzzle(GridPoint spawnPoint) {
  auto& puzzle = PuzzleBoardParent->Instantiate<PuzzleBase>(PuzzleTemplate);
  Draw(puzzle);
  puzzle.ShowCover();
  puzzle.Setup(spawnPoint);
  // Listed before OnCreatePaw, so that its listeners find the piece on the board.
  ListPuzzleOnBoard.push_back(puzzle);
  if (puzzle.IsPaw()) OnCreatePaw();
  return puzzle;
}

Puzzles PuzzleBoardManager::ColumnOf(int column) const {
  Puzzles puzzles = ListPuzzleOnBoard;
  std::erase_if(puzzles, [column](auto puzzle) { return puzzle->Point().x != column; });
  std::ranges::stable_sort(puzzles, std::greater(), [](auto puzzle) { return puzzle->Point().y; });
  return puzzles;
}

void PuzzleBoardManager::CreateFirstPuzzles() {
  BoardDarkener->DarkInstantly();
  ListPuzzleOnBoard.clear();
  for (int x = 0; x < ColumnCount; ++x) {
    for (int y : {-7, -5, -3, -1}) CreateNewPuzzle({x, y});
  }
  StartRoutine(SlideFirstPuzzlesIn());
}

// From the middle outward, each pair of columns a little faster.
Routine PuzzleBoardManager::SlideFirstPuzzlesIn() {
  constexpr int Middle = ColumnCount / 2;
  // The four steps last 0.6, 0.55, 0.5 and 0.45 seconds and start 0.1 apart, so some piece is
  // moving until the last pair arrives, and AwaitFirstFill cannot end in between.
  float duration = 0.6f;
  for (int distance = 0; distance <= Middle; ++distance, duration -= 0.05f) {
    for (Ref<PuzzleBase> puzzle : ListPuzzleOnBoard) {
      const GridPoint start = puzzle->Point();
      // Rows -7, -5, -3 and -1 go to 0, 1, 2 and 3.
      if (std::abs(start.x - Middle) == distance) puzzle->MoveTo({start.x, (start.y + 7) / 2}, duration);
    }
    co_await Seconds(0.1f);
  }
  ZELKAudioManager::Instance->PlaySFX(PuzzleFirstSetupSoundClip);
  OnFinishFirstPuzzleSetupAnimation();
}

bool PuzzleBoardManager::EnsureMove() {
  if (BoardRules::HasMove(ListPuzzleOnBoard)) return true;
  if (!BoardRules::HasRoomForLink(ListPuzzleOnBoard)) return false;

  // A special piece that can fire is a move in itself, so the redraw below replaces none of these.
  // Frozen pieces keep their cats.
  Puzzles unfrozen = ListPuzzleOnBoard;
  std::erase_if(unfrozen, [](auto puzzle) { return !puzzle->Linkable; });
  // Bounded, since a high enough paw chance draws nothing else.
  for (int tries = 100; tries > 0 && !BoardRules::HasMove(unfrozen); --tries) {
    for (Ref<PuzzleBase> puzzle : unfrozen) Draw(*puzzle);
  }
  for (Ref<PuzzleBase> puzzle : unfrozen) {
    puzzle->TurnCover();
    if (puzzle->IsPaw()) OnCreatePaw();
  }
  ZELKAudioManager::Instance->PlaySFX(PuzzleFirstSetupSoundClip);
  return BoardRules::HasMove(unfrozen);
}

void PuzzleBoardManager::RemovePuzzleToFire(PuzzleBase& puzzle, bool destroy) {
  if (destroy) {
    // Off the list at once, so the refill counts its cell as empty while the object lives on for a
    // second.
    std::erase(ListPuzzleOnBoard, Ref(puzzle));
    puzzle.SetOff();
    // Its particles outlast its flip.
    puzzle.Object().Destroy(1);
  } else if (ListExtensions::Contains(QueueComboPuzzle, Ref(puzzle))) {
    puzzle.Blink();
  }
  if (--TotalCountPuzzleToFire == 0) StartRoutine(SpawnNewPuzzle());
}

// The pieces that are left close up toward the field, and new ones rise behind them.
Routine PuzzleBoardManager::SpawnNewPuzzle() {
  for (int x = 0; x < ColumnCount; ++x) {
    Puzzles column = ColumnOf(x);
    // With pieces left in rows 3 and 1, two new ones start at -1 and -2, and the four go to 3, 2,
    // 1 and 0.
    for (int y = -1; std::ssize(column) < BoardRowCount; --y) column.push_back(CreateNewPuzzle({x, y}));
    for (int y = BoardRowCount; Ref<PuzzleBase> puzzle : column) puzzle->MoveTo({x, --y});
  }
  co_await Until([this] { return IsPuzzleMoveFinished(); });
  CheckCombo();
}

void PuzzleBoardManager::OnLinkComplete(const Puzzles& linkedPuzzles) {
  const int length = static_cast<int>(linkedPuzzles.size());
  comboCount = 1;
  OnStartPlayerLinkedCatsAttack();
  ZELKAudioManager::Instance->PlaySFX(LinkSuccessSoundClip);
  // Set before the flips, since the shots read it.
  BattleManager::Instance->LinkedPuzzleLength = length;

  if (const auto type = DataManager::Balance().GetSpecialPuzzleType(length)) {
    linkedPuzzles.back()->ReserveSpecial(*type);
  }
  // Afterwards, so that a special piece at the end of a long link keeps its own kind.
  QueueSpecials(linkedPuzzles);
  if (length >= ShortestLinkWithBanner) ShowLinkBanner(length);

  // Raised by the whole length before the first flip, so that the count reaches zero with the last
  // shot of the link.
  TotalCountPuzzleToFire += length;
  // The listeners of this event then have to start the flips, as the loop below is skipped.
  if (RibbonEquipment::Equipped) return OnRibbonEquipmentRateHit(linkedPuzzles);
  for (Ref<PuzzleBase> puzzle : linkedPuzzles) puzzle->Spin(true);
}

void PuzzleBoardManager::ShowLinkBanner(int length) {
  // A weight of 1.3 becomes 13 tenths and shows as x1.3.
  const int tenths = RoundTo(DataManager::Balance().GetLinkCountWeight(length) * 10);
  LinkAttackTextEffect->Show(length, Format("x{0}.{1}", tenths / 10, tenths % 10));
}

void PuzzleBoardManager::OnClickSingleSpecialPuzzle(PuzzleBase& puzzle) {
  comboCount = 1;
  // An ordinary piece is let go again, and the player's turn stays open.
  if (!puzzle.IsSpecial()) return puzzle.Unlink();
  OnStartPlayerLinkedCatsAttack();
  BlastSpecialPuzzle(puzzle);
}

void PuzzleBoardManager::CheckCombo() {
  if (QueueComboPuzzle.empty()) return BattleManager::Instance->OnFinishCombo();
  // The move itself counted as 1, so the first queued blast shows 2.
  ++comboCount;
  ComboTextEffect->Show(comboCount, Format("x{0:0.0}", DataManager::Balance().GetComboWeight(comboCount)));
  PuzzleBase& blaster = *QueueComboPuzzle.front();
  QueueComboPuzzle.pop_front();
  BlastSpecialPuzzle(blaster);
}

void PuzzleBoardManager::BlastSpecialPuzzle(PuzzleBase& blaster) {
  ZELKAudioManager::Instance->PlaySFX(SpecialPuzzleFireSoundClip);
  OnBlast(blaster);
  Puzzles targets = BoardRules::BlastTargets(ListPuzzleOnBoard, blaster);

  Puzzles nearestFirst = targets;
  // Orders the queue, not the shots: from (2, 1) a special piece at (2, 3) is 2 away and blasts
  // before one at (6, 1), which is 4 away.
  std::ranges::stable_sort(nearestFirst, {}, [&](auto target) {
    const GridPoint distance = glm::abs(target->Point() - blaster.Point());
    return distance.x + distance.y;
  });
  QueueSpecials(nearestFirst);

  targets.push_back(blaster);
  for (Ref<PuzzleBase> puzzle : targets) {
    // A paw at rest has no element, so it takes the blaster's cat for this shot.
    if (puzzle->IsPaw()) puzzle->SetCat(blaster.ProjectileCat);
    ++TotalCountPuzzleToFire;
    puzzle->Spin(false);
  }
}

// A special piece that is hit fires with the others, and stays until its own blast.
void PuzzleBoardManager::QueueSpecials(const Puzzles& puzzles) {
  for (Ref<PuzzleBase> puzzle : puzzles) {
    if (!puzzle->IsSpecial()) continue;
    if (!ListExtensions::Contains(QueueComboPuzzle, puzzle)) QueueComboPuzzle.push_back(puzzle);
    // Without this, Fire would remove the piece, and the queue would still hold it when its turn
    // comes. A piece already queued is reserved anew, as each shot uses the reservation up.
    puzzle->ReserveSpecial(puzzle->SpecialType);
  }
}

}  // namespace glimmora
