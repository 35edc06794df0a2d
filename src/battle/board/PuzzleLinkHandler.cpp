/*
 * Builds the link from the pieces that the pointer enters. A piece extends the link or takes its
 * last one back; release completes a valid link and undoes any other. The list is emptied before a
 * completed link or a tapped piece is announced, so listeners find it empty.
 */
#include "battle/board/PuzzleLinkHandler.h"

#include <ranges>

#include "battle/BattleManager.h"
#include "battle/board/BoardRules.h"
#include "battle/board/PuzzleInputController.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/core/ListExtensions.h"

namespace glimmora {

void PuzzleLinkHandler::Wake() {
  PuzzleInputController::OnRaycastEnterPuzzle.Add(this, &PuzzleLinkHandler::OnRaycastPuzzle);
  PuzzleInputController::OnPressedUp.Add(this, &PuzzleLinkHandler::OnFinishLinking);
  PuzzleInputController::OnSingleClick.Add(this, &PuzzleLinkHandler::OnSingleClick);
  PuzzleInputController::AbandonLink.Add(this, &PuzzleLinkHandler::OnAbandonLinkInput);
  BattleManager::OnResetBattle.Add(this, &PuzzleLinkHandler::ClearLinked);
}

// ResolvePaws relies on this check: it needs at least one piece that isn't a paw.
bool PuzzleLinkHandler::IsValidLink() const {
  return std::ssize(ListLinkedPuzzle) >= MinimumLinkNeeds &&
         !std::ranges::all_of(ListLinkedPuzzle, [](auto puzzle) { return puzzle->IsPaw(); });
}

void PuzzleLinkHandler::OnRaycastPuzzle(PuzzleBase& currentPuzzle) {
  const Puzzles& link = ListLinkedPuzzle;
  if (!currentPuzzle.Linkable) return;
  if (!link.empty() && !BoardRules::CanFollow(currentPuzzle, *link.back())) return;
  // Back on the piece before the last: with A, B, C linked, entering B drops C. Entering A changes
  // nothing.
  if (link.size() >= 2 && link.end()[-2] == Ref(currentPuzzle)) return RemovePreviousLinkedPuzzle();
  if (!ListExtensions::Contains(link, Ref(currentPuzzle))) AddLinkedPuzzle(currentPuzzle);
}

void PuzzleLinkHandler::OnFinishLinking() {
  if (!IsValidLink()) return OnAbandonLinkInput();
  ResolvePaws();
  OnLinkComplete(std::exchange(ListLinkedPuzzle, {}));
}

void PuzzleLinkHandler::OnSingleClick() {
  const Puzzles link = std::exchange(ListLinkedPuzzle, {});
  // A tap on a piece that isn't Linkable leaves the link empty, so the size is checked before
  // front().
  if (link.size() == 1 && link.front()->Firable) OnClickSinglePuzzle(*link.front());
}

// Unlike ClearLinked, raises OnRemoveLinkedPuzzle for each piece, from the last to the first.
void PuzzleLinkHandler::OnAbandonLinkInput() {
  while (!ListLinkedPuzzle.empty()) RemovePreviousLinkedPuzzle();
}

void PuzzleLinkHandler::AddLinkedPuzzle(PuzzleBase& puzzle) {
  // The first piece is passed as its own predecessor.
  PuzzleBase& previous = ListLinkedPuzzle.empty() ? puzzle : *ListLinkedPuzzle.back();
  ListLinkedPuzzle.push_back(puzzle);
  OnAddLinkedPuzzle(puzzle, previous);
  PlayLinkSound();
}

void PuzzleLinkHandler::RemovePreviousLinkedPuzzle() {
  PuzzleBase& last = *ListLinkedPuzzle.back();
  ListLinkedPuzzle.pop_back();
  OnRemoveLinkedPuzzle(last);
  if (!ListLinkedPuzzle.empty()) PlayLinkSound();
}

// A paw fires as the next cat of the link; those at its end, as the last one.
void PuzzleLinkHandler::ResolvePaws() {
  const auto backwards = std::views::reverse(ListLinkedPuzzle);
  Ref<PuzzleBase> cat = *std::ranges::find_if(backwards, [](auto puzzle) { return !puzzle->IsPaw(); });
  // Walking backwards, A, paw, B, paw fires as A, B, B, B.
  for (Ref<PuzzleBase> puzzle : backwards) {
    if (puzzle->IsPaw()) {
      puzzle->SetCat(cat->ProjectileCat);
    } else {
      cat = puzzle;
    }
  }
}

void PuzzleLinkHandler::PlayLinkSound() const {
  // With entries for 1, 2 and 3, a link of 5 plays the last; Clips must not be empty.
  const auto sound = std::ranges::find(Clips, std::ssize(ListLinkedPuzzle), &LinkSound::LinkCount);
  ZELKAudioManager::Instance->PlaySFX(sound == Clips.end() ? Clips.back().Clip : sound->Clip);
}

}  // namespace glimmora
