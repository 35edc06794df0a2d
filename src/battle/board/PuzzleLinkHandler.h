#pragma once

#include "battle/board/PuzzleBase.h"
#include "engine/services/Audio.h"

namespace glimmora {

// The link that is being drawn.
class PuzzleLinkHandler : public Component {
 public:
  struct LinkSound {
    int LinkCount = 0;
    AudioClip Clip;
  };

  // Its paws have been given an element and a cat.
  static inline Event<const Puzzles&> OnLinkComplete;
  // With the piece before it.
  static inline Event<PuzzleBase&, PuzzleBase&> OnAddLinkedPuzzle;
  static inline Event<PuzzleBase&> OnRemoveLinkedPuzzle, OnClickSinglePuzzle;

  int MinimumLinkNeeds = 2;
  // The last one serves every length that has none.
  std::vector<LinkSound> Clips;
  Puzzles ListLinkedPuzzle;

  bool IsValidLink() const;
  void ClearLinked() { ListLinkedPuzzle.clear(); }

 private:
  void Wake() override;
  void OnRaycastPuzzle(PuzzleBase& currentPuzzle);
  void OnFinishLinking();
  void OnSingleClick();
  void OnAbandonLinkInput();
  void AddLinkedPuzzle(PuzzleBase& puzzle);
  void RemovePreviousLinkedPuzzle();
  void ResolvePaws();
  void PlayLinkSound() const;
};

}  // namespace glimmora
