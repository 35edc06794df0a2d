#pragma once

#include "battle/OnBoardMovementController.h"
#include "game/common/Enums.h"

namespace glimmora {

class PuzzleBase;
class PuzzleCoverController;
class PuzzleLinkLineController;

using Puzzles = std::vector<Ref<PuzzleBase>>;

// One piece of the board.
class PuzzleBase : public Component {
 public:
  EPuzzleType PuzzleType = EPuzzleType::Linker;
  // `None` for a paw at rest.
  EType LinkType = EType::None;
  ECat ProjectileCat{};
  ESpecialPuzzleType SpecialType{};
  Ref<OnBoardMovementController> MoveController;
  Ref<PuzzleCoverController> CoverController;
  Ref<PuzzleLinkLineController> LinkLineController;
  // The flip under way was started by a link, not by a blast.
  bool SpinByLink = false;
  // After its next shot the piece stays, as a special piece of `NextSpecialType`.
  bool IsReservedChageToSpecialAfterFired = false;
  ESpecialPuzzleType NextSpecialType{};
  Node Ice;
  Template PaintTextEffectTemplate;
  // Turns the face over when it is changed in place.
  Node CoverCenter;
  bool Linkable = true, Firable = true;
  // The board points that the next shot runs along first; empty for none.
  std::vector<GridPoint> FollowPath;
  // The damage weight of the next shot, if a link fires it.
  float RibbonDamageWeight = 1;

  GridPoint Point() const { return MoveController->Point; }
  bool IsPaw() const { return PuzzleType == EPuzzleType::Paw; }
  bool IsSpecial() const { return PuzzleType == EPuzzleType::Special; }

  void Setup(GridPoint startPoint);
  void MoveTo(GridPoint to) { MoveController->MoveTo(to); }
  void MoveTo(GridPoint to, float duration) { MoveController->Move(Point(), to, duration); }

  // The first piece of a link is its own `previous`.
  void Link(const PuzzleBase& previous);
  void Unlink();
  void Blink();
  // Starts the flip that ends in a shot.
  void Spin(bool byLinked);
  // The shot first runs along these board points.
  void SpinTrueAndFollow(std::vector<GridPoint> path);
  void ReserveSpecial(ESpecialPuzzleType type);

  // Takes no more touches.
  void SetOff();
  // For the rest of the battle.
  void SetFrozen();
  // Takes that cat's element and shot; the face stays as it is.
  void SetCat(ECat cat);
  void ChangeByPaint(ECat cat);
  // Show the face that belongs to the piece as it is now: at once, or by turning it over.
  void ShowCover();
  void TurnCover() { RestartRoutine(turning, Turn(false)); }

 private:
  void Wake() override;
  void ClearHighlight();
  void Fire();
  Routine Turn(bool isPaint);

  RoutineHandle turning;
};

}  // namespace glimmora
