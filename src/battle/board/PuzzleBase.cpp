/*
 * Takes a piece from its link highlight through its flip to its shot. Spin notes whether a link or
 * a blast started the flip; when the cover triggers, Fire sends the shot, settles what becomes of
 * the piece and reports it to the board. Changes of kind or cat alter the data at once, and the
 * face follows when ShowCover is called.
 */
#include "battle/board/PuzzleBase.h"

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/board/PuzzleCoverController.h"
#include "battle/board/PuzzleLinkLineController.h"
#include "battle/field/ProjectileSpawner.h"
#include "effects/feedback/FloatingTexts.h"
#include "engine/physics/Collider.h"
#include "game/data/DataManager.h"

namespace glimmora {

void PuzzleBase::Wake() {
  MoveController = Object().Get<OnBoardMovementController>();
  CoverController = Object().Get<PuzzleCoverController>();
  LinkLineController = Object().Get<PuzzleLinkLineController>();
  CoverController->OnFireTriggered.Add(this, &PuzzleBase::Fire);
}

void PuzzleBase::Setup(GridPoint startPoint) { MoveController->SetPoint(startPoint); }

void PuzzleBase::Link(const PuzzleBase& previous) {
  LinkLineController->ShowNode(Point(), previous.Point());
  CoverController->Glow(true);
  CoverController->Enlarge(true);
}

void PuzzleBase::Unlink() {
  ClearHighlight();
  CoverController->Enlarge(false);
}

void PuzzleBase::Blink() {
  ClearHighlight();
  CoverController->Blink(true);
}

void PuzzleBase::ClearHighlight() {
  LinkLineController->Hide();
  CoverController->Glow(false);
}

void PuzzleBase::Spin(bool byLinked) {
  // Fire reads this later, so it has to be right for the flip that is starting.
  SpinByLink = byLinked;
  ClearHighlight();
  CoverController->SetEffectColor(DataManager::Type().Get(LinkType).Color);
  CoverController->Spin(true);
  CoverController->Blink(false);
}

void PuzzleBase::SpinTrueAndFollow(std::vector<GridPoint> path) {
  FollowPath = std::move(path);
  Spin(true);
}

void PuzzleBase::ReserveSpecial(ESpecialPuzzleType type) {
  NextSpecialType = type;
  IsReservedChageToSpecialAfterFired = true;
}

void PuzzleBase::Fire() {
  if (SpinByLink) {
    const int length = BattleManager::Instance->LinkedPuzzleLength;
    // The path is taken out, so a piece that stays on the board does not send its next shot along
    // it.
    ProjectileSpawner::Instance->Fire(*this, RibbonDamageWeight, length, std::exchange(FollowPath, {}));
  } else {
    ProjectileSpawner::Instance->Fire(*this, 1, 0, {});
  }

  // The reservation comes first, so a paw that ends a long link turns special instead of being
  // removed. Each way through reports to RemovePuzzleToFire once; a missing report would keep the
  // board from refilling.
  if (std::exchange(IsReservedChageToSpecialAfterFired, false)) {
    PuzzleType = EPuzzleType::Special;
    SpecialType = NextSpecialType;
  } else if (IsPaw() && !SpinByLink) {
    // The blast lent it an element through SetCat; now it is a paw at rest again.
    LinkType = EType::None;
  } else {
    return PuzzleBoardManager::Instance->RemovePuzzleToFire(*this, true);
  }
  ShowCover();
  CoverController->Spin(false);
  CoverController->Enlarge(false);
  PuzzleBoardManager::Instance->RemovePuzzleToFire(*this, false);
}

void PuzzleBase::SetOff() { Object().Get<Collider>()->SetEnabled(false); }

void PuzzleBase::SetFrozen() {
  Ice->SetActive(true);
  // Shuts it out of links and of blasts alike.
  Linkable = Firable = false;
}

void PuzzleBase::SetCat(ECat cat) {
  ProjectileCat = cat;
  LinkType = DataManager::Cat().Get(cat).Type;
}

void PuzzleBase::ChangeByPaint(ECat cat) {
  SetCat(cat);
  RestartRoutine(turning, Turn(true));
}

void PuzzleBase::ShowCover() {
  const PuzzleDataLibrary& covers = DataManager::Puzzle();
  // The paw is tested first, so one with a lent element still shows the paw face.
  CoverController->Setup(IsPaw()       ? *covers.Get(EPuzzleType::Paw)
                         : IsSpecial() ? covers.Get(LinkType, SpecialType)
                                       : covers.Get(ProjectileCat));
}

Routine PuzzleBase::Turn(bool isPaint) {
  const auto tilt = [this](float t) { CoverCenter->LocalRotation = Euler(90 * t, 0, 0); };
  co_await Over(0.1f, tilt);
  // At 90 degrees the face is edge-on, so the swap is not seen.
  ShowCover();
  if (isPaint) {
    auto& text = PaintEffectText::Pool.Get(PaintTextEffectTemplate, BattleManager::Instance->SkillEffectParent);
    text.Object().SetPosition(Object().Position());
    text.Setup(DataManager::Type().Get(LinkType).Color);
  }
  co_await Over(0.1f, [tilt](float t) { tilt(1 - t); });
}

}  // namespace glimmora
