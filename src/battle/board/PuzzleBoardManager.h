#pragma once

#include <deque>

#include "battle/board/PuzzleBase.h"
#include "engine/services/Audio.h"
#include "framework/core/ZELKSingleton.h"

namespace glimmora {

class BoardDarknessController;
class TextEffectCombo;
class TextEffectLinkAttack;

// Fills the board, and carries out the player's action: pieces flip and fire, the columns refill, and the next
// waiting special piece blasts, until none is left.
class PuzzleBoardManager : public ZELKSingleton<PuzzleBoardManager> {
 public:
  static inline Event<> OnFinishFirstPuzzleSetupAnimation;
  // A link was accepted or a special piece tapped.
  static inline Event<> OnStartPlayerLinkedCatsAttack;
  // Hands a link to the ribbon, which must spin each of its pieces once.
  static inline Event<const Puzzles&> OnRibbonEquipmentRateHit;
  static inline Event<const PuzzleBase&> OnBlast;
  // Whenever a piece is drawn as a paw, also when the board is drawn again.
  static inline Event<> OnCreatePaw;

  Template PuzzleTemplate;
  Node PuzzleBoardParent;
  // In the order of their creation, which decides ties.
  Puzzles ListPuzzleOnBoard;
  Ref<TextEffectLinkAttack> LinkAttackTextEffect;
  Ref<TextEffectCombo> ComboTextEffect;
  Ref<BoardDarknessController> BoardDarkener;
  AudioClip PuzzleFirstSetupSoundClip, LinkSuccessSoundClip, SpecialPuzzleFireSoundClip;

  // 1 for a link or a tap, and one more for each blast that follows.
  int ComboCount() const { return comboCount; }
  bool IsPuzzleMoveFinished() const;

  void CreateFirstPuzzles();
  // Draws the unfrozen pieces again if they leave the player no move. Returns whether there is one now.
  bool EnsureMove();
  // A spun piece has fired, and either leaves the board or stays.
  void RemovePuzzleToFire(PuzzleBase& puzzle, bool destroy);
  // Drops the action under way and forgets the pieces.
  void ForceStop();

 private:
  void Wake() override;
  PuzzleBase& CreateNewPuzzle(GridPoint spawnPoint);
  Routine SlideFirstPuzzlesIn();
  // From the top down.
  Puzzles ColumnOf(int column) const;
  Routine SpawnNewPuzzle();

  void LinkPuzzle(PuzzleBase& puzzle, PuzzleBase& previous) { puzzle.Link(previous); }
  void UnlinkPuzzle(PuzzleBase& puzzle) { puzzle.Unlink(); }
  void OnLinkComplete(const Puzzles& linkedPuzzles);
  void ShowLinkBanner(int length);
  void OnClickSingleSpecialPuzzle(PuzzleBase& puzzle);
  void CheckCombo();
  void BlastSpecialPuzzle(PuzzleBase& blaster);
  void QueueSpecials(const Puzzles& puzzles);

  std::deque<Ref<PuzzleBase>> QueueComboPuzzle;
  // Pieces that were spun and have not fired yet.
  int TotalCountPuzzleToFire = 0;
  int comboCount = 1;
};

}  // namespace glimmora
