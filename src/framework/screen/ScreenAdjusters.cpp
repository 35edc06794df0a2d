/*
 * Switches, moves and resizes objects by the screen's proportion and safe area. The fitters run at
 * the start, on each resize and when enabled again, while the on-off switch subscribes to resizes
 * itself. Positions and sizes are set outright, not added to the last result, so repeated fits do
 * not pile up.
 */
#include "framework/screen/ScreenAdjusters.h"

#include <sstream>

#include "engine/render/Sprite.h"
#include "engine/services/Log.h"

namespace glimmora {
namespace {

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.Width() << " x " << rect.Height() << " at (" << rect.Min.x << ", " << rect.Min.y << ")";
}

void Note(const auto&... pieces) {
  std::ostringstream line;
  (line << ... << pieces);
  Log::Info(line.str());
}

}  // namespace

void OnOffByScreenRatio::Start() {
  Screen::OnResize.Add(this, &OnOffByScreenRatio::Switch);
  Switch();
}

void OnOffByScreenRatio::Switch() {
  const bool wider = Screen::Size().y / Screen::Size().x < TargetRatio.y / TargetRatio.x;
  SetActive(wider == TurnOffIfWider);
}

void BottomShifter::Fit() {
  // Remembered at the first fit, before the object is ever moved, so that a return to a less tall
  // screen can restore it.
  if (!home) home = Object().LocalPosition();
  if (ScreenRatio() <= 2) return Object().SetLocalPosition(*home);

  const Rect safe = Screen::SafeArea();
  // On a screen 2400 high with a safe area from 0 to 2300, the middle is off by 1150 - 1200 = -50,
  // which moves the object down.
  const float offset = safe.Center().y - Screen::Size().y / 2;
  const float shift = offset * Screen::Size().x / safe.Width();
  Note("Safe area's middle is off by ", offset, "; shifting by ", shift);
  Object().SetLocalPosition({0, shift / CanvasUnitsPerWorldUnit, 0});
}

void NotchShifter::Fit() {
  const float scale = Screen::ReferenceSize.x / Screen::Size().x;
  const Rect safe = Screen::SafeArea(), scaled{safe.Min * scale, safe.Max * scale}, own = Object().LocalRect();
  Note("Safe area ", safe, ", scaled ", scaled, ", own rectangle ", own);
  // Half the difference keeps the middles together: a scaled safe height of 2000 against an own
  // height of 2200 lowers the target by 100 canvas units.
  Target->SetLocalPosition({0, (scaled.Height() - own.Height()) / (2 * CanvasUnitsPerWorldUnit), 0});
  BattleUI->SetOffsets({0, 0}, {0, Screen::ReferenceSize.y - own.Height()});
}

void ResultBGResizer::Fit() {
  const float tallness = ScreenRatio() / (StandardSize.y / StandardSize.x);
  // The canvas grows in height on tall screens and in width on others. With a standard of 1000 x
  // 2000, a ratio of 2.4 gives 1200 x 2400, and a ratio of 1.6 gives 1250 x 2500.
  const float width = tallness >= 1 ? StandardSize.y * tallness / 2 : StandardSize.x / tallness;
  Object().SetSize({width, 2 * width});
}

}  // namespace glimmora
