#include "battle/board/PuzzleInputController.h"

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "game/common/BlackBoard.h"

namespace glimmora {

void PuzzleInputController::Wake() {
  SetAsSingleton(*this, false);
  BattleManager::OnResetBattle.Add(this, &PuzzleInputController::ResetValues);
}

Ref<PuzzleBase> PuzzleInputController::GetRaycastPuzzle(Vec2 mousePosition) const {
  const Ref<Collider> collider = Physics::Raycast(*InputCamera, mousePosition, layers::Puzzle);
  return collider ? collider->Object().Get<PuzzleBase>() : nullptr;
}

void PuzzleInputController::ResetValues() {
  onEnterPuzzle = isSingleClick = false;
  keep = OutOfBound;
  inputPosition.reset();
}

void PuzzleInputController::Update() {
  const InputFrame& input = Input::Current();
  if (input.Phase == EPointerPhase::Began) inputPosition.reset();

  const bool wasAllowed = std::exchange(calcInput, BlackBoard::AllowPuzzleLinkInput());
  if (calcInput) {
    Follow(input);
  } else if (wasAllowed) {
    ResetValues();
    AbandonLink();
  }
}

// A cancelled touch changes nothing: the next one goes on with its link.
void PuzzleInputController::Follow(const InputFrame& input) {
  for (Vec2 point : input.Path) MoveTo(point);
  if (input.Phase != EPointerPhase::Ended) return;
  if (isSingleClick) {
    OnSingleClick();
  } else if (keep != OutOfBound) {
    OnPressedUp();
  }
  ResetValues();
}

// In steps much shorter than the gap between two pieces, so that no frame rate skips a piece or a gap.
void PuzzleInputController::MoveTo(Vec2 screenPoint) {
  constexpr float StepInWorldUnits = 0.15f;
  const Vec2 from = std::exchange(inputPosition, screenPoint).value_or(screenPoint);
  const int steps = 1 + FloorTo(glm::distance(from, screenPoint) / (StepInWorldUnits * InputCamera->PixelsPerUnit()));
  for (int step = 1; step <= steps; ++step) Touch(Lerp(from, screenPoint, static_cast<float>(step) / steps));
}

// A piece counts only when the pointer comes to it from a gap.
void PuzzleInputController::Touch(Vec2 screenPoint) {
  const Ref<PuzzleBase> puzzle = GetRaycastPuzzle(screenPoint);
  if (onEnterPuzzle) {
    if (!puzzle) onEnterPuzzle = isSingleClick = false;
  } else if (puzzle && puzzle->Point() != keep) {
    isSingleClick = keep == OutOfBound;
    keep = puzzle->Point();
    onEnterPuzzle = true;
    OnRaycastEnterPuzzle(*puzzle);
  }
}

}  // namespace glimmora
