/*
 * Computes where each tab begins and ends for a given selection, and sends the buttons and the
 * bright area there. Every button is moved on each update, since a new selection changes the
 * widths that the others are placed by. The button of the selected tab also hands its extent to
 * the bright area, so the two arrive at the same place.
 */
#include "lobby/navigation/NaviController.h"

#include "lobby/navigation/NaviButton.h"
#include "lobby/navigation/NaviButtonModel.h"

namespace glimmora {

void BrightAreaShifter::Shift(float left, float right) {
  // The end points must be set before the tween restarts, because each progress update
  // interpolates between them.
  SetAnchor(left, right);
  TweenRestart();
}

void BrightAreaShifter::SetAnchor(float left, float right) {
  startAnchorMin = Target->AnchorMin;
  startAnchorMax = Target->AnchorMax;
  endAnchorMin = {left, 0};
  endAnchorMax = {right, 1};
}

void BrightAreaShifter::UpdateProgress(float progress) {
  const float t = Curve(progress);
  Target->Stretch(LerpUnclamped(startAnchorMin, endAnchorMin, t), LerpUnclamped(startAnchorMax, endAnchorMax, t));
}

void NaviController::UpdateNavigation(ENaviTab selectedTab) {
  for (Ref<NaviButton> button : NaviButtons) {
    const auto [left, right] = GetAnchor(button->TargetTab, selectedTab);
    button->Resizer->Shift(left, right);
    if (button->TargetTab == selectedTab) {
      button->IconAnimator->OnSelected();
      Viewer->BrightAreaShifter->Shift(left, right);
    } else {
      button->IconAnimator->OnDeselect();
    }
  }
}

NaviController::Extent NaviController::GetAnchor(ENaviTab targetTab, ENaviTab selectedTab) const {
  const int target = Model->OrderOf(targetTab), selected = Model->OrderOf(selectedTab);
  const auto widthAt = [&](int order) { return order == selected ? Model->ActiveTabOccupyRate : Model->RestWidth(); };
  float left = 0;
  // Adds up the widths of the tabs to the left. With three tabs, a rate of 0.4 and the middle one
  // selected, the last begins at 0.3 + 0.4 = 0.7 and ends at 1.
  for (int order = 0; order < target; ++order) left += widthAt(order);
  return {left, left + widthAt(target)};
}

}  // namespace glimmora
