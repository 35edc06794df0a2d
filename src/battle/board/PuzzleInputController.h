#pragma once

#include "battle/board/PuzzleBase.h"
#include "framework/core/ZELKSingleton.h"

namespace glimmora {

class Camera;
struct InputFrame;

using PuzzleBaseEvent = Event<PuzzleBase&>;

// Turns the pointer into what happens on the board. Every touch is cast onto it, also one that begins on a control.
class PuzzleInputController : public ZELKSingleton<PuzzleInputController> {
 public:
  static inline PuzzleBaseEvent OnRaycastEnterPuzzle;
  // The touch has ended: after a drag, or without leaving its first piece.
  static inline Event<> OnPressedUp, OnSingleClick;
  // The board has stopped taking input.
  static inline Event<> AbandonLink;
  // The point of no piece.
  static inline const GridPoint OutOfBound{-2, -2};

  Ref<Camera> InputCamera;

  Ref<PuzzleBase> GetRaycastPuzzle(Vec2 mousePosition) const;
  void ResetValues();

 private:
  void Wake() override;
  void Update() override;
  void Follow(const InputFrame& input);
  void MoveTo(Vec2 screenPoint);
  void Touch(Vec2 screenPoint);

  // The point of the piece last entered in this touch.
  GridPoint keep = OutOfBound;
  // Where the pointer was last followed to.
  std::optional<Vec2> inputPosition;
  bool onEnterPuzzle = false, isSingleClick = false;
  bool calcInput = false;
};

}  // namespace glimmora
