/*
 * Turns a tweener's progress into property values: each `UpdateProgress` puts it through one curve
 * or two, blends the two ends by the result and writes to the chosen target or the tween's own
 * object. The values depend on the progress and the stored ends, not on earlier frames, so a run
 * can turn back or be set to another point.
 */
#include "framework/tween/Tweens.h"

namespace glimmora {
namespace {

Vec2 OffsetMinOf(const RectFloat4& sides) { return {sides.Left, sides.Bottom}; }
// Right and top change sign because an offset counts rightward and upward while a side counts
// inward: a `Right` of 30 becomes an x of -30.
Vec2 OffsetMaxOf(const RectFloat4& sides) { return {-sides.Right, -sides.Top}; }
// Offsets of (10, 20) and (-30, -40) give 40, 20, 10, 30, in the order top, bottom, left, right.
RectFloat4 SidesOf(Vec2 offsetMin, Vec2 offsetMax) { return {-offsetMax.y, offsetMin.y, offsetMin.x, -offsetMax.x}; }

}  // namespace

void RotationTween::UpdateProgress(float progress) {
  OrOwn(Target).LocalRotation = Euler(LerpUnclamped(Start, End, Curve(progress)));
}

void ScaleTween::UpdateProgress(float progress) {
  OrOwn(Target).LocalScale = LerpUnclamped(Start, End, Curve(progress));
}

void SpriteRecolorTween::UpdateProgress(float progress) { OrOwn(Sprite).Color = Lerp(Start, End, Curve(progress)); }

void UIColorTween::UpdateProgress(float progress) { OrOwn(Image).Color = Lerp(Start, End, Curve(progress)); }

void UIGroupAlphaTween::UpdateProgress(float progress) { OrOwn(Group).Alpha = Lerp(Start, End, Curve(progress)); }

void UIPositionTween::UpdateProgress(float progress) {
  OrOwn(Target).AnchoredPosition = LerpUnclamped(Start, End, Curve(progress));
}

void UIPositionSplitTween::UpdateProgress(float progress) {
  OrOwn(Target).AnchoredPosition = Start + (End - Start) * Vec2(XCurve(progress), YCurve(progress));
}

void UIStretchTween::SetStartOffset(Vec2 offsetMin, Vec2 offsetMax) { Start = SidesOf(offsetMin, offsetMax); }
void UIStretchTween::SetEndOffset(Vec2 offsetMin, Vec2 offsetMax) { End = SidesOf(offsetMin, offsetMax); }

void UIStretchTween::UpdateProgress(float progress) {
  const float t = Curve(progress);
  OrOwn(Target).SetOffsets(LerpUnclamped(OffsetMinOf(Start), OffsetMinOf(End), t),
                           LerpUnclamped(OffsetMaxOf(Start), OffsetMaxOf(End), t));
}

void UIStretchSplitTween::SetCurves(const AnimationCurve& leftCurve, const AnimationCurve& rightCurve) {
  LeftCurve = leftCurve;
  RightCurve = rightCurve;
}

void UIStretchSplitTween::SetAnchor(float left, float right) {
  // The present anchors are captured once, at this call, so the target must already stand where
  // the run is to begin.
  startAnchorMin = OrOwn(Target).AnchorMin;
  startAnchorMax = OrOwn(Target).AnchorMax;
  endAnchorMin = {left, 0};
  endAnchorMax = {right, 0};
}

void UIStretchSplitTween::UpdateProgress(float progress) {
  OrOwn(Target).Stretch(LerpUnclamped(startAnchorMin, endAnchorMin, LeftCurve(progress)),
                        LerpUnclamped(startAnchorMax, endAnchorMax, RightCurve(progress)));
}

}  // namespace glimmora
