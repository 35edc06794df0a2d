#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "framework/core/RectFloat4.h"
#include "framework/tween/ZELKTweenDataBase.h"

// Places, sizes and angles follow a curve beyond `Start` and `End`; colours and alpha stop there.
namespace glimmora {

class RotationTween : public ZELKTweenDataBase {
 public:
  Node Target;
  AnimationCurve Curve = AnimationCurve::Linear();
  // Euler degrees.
  Vec3 Start{0}, End{0};

  void UpdateProgress(float progress) override;
};

class ScaleTween : public ZELKTweenDataBase {
 public:
  Node Target;
  AnimationCurve Curve = AnimationCurve::Linear();
  Vec3 Start{0}, End{1};

  void UpdateProgress(float progress) override;
};

class SpriteRecolorTween : public ZELKTweenDataBase {
 public:
  Ref<SpriteRenderer> Sprite;
  AnimationCurve Curve = AnimationCurve::Pulse();
  Color Start = Color::White, End = Color::Grey;

  void UpdateProgress(float progress) override;
};

class UIColorTween : public ZELKTweenDataBase {
 public:
  Ref<ui::Image> Image;
  AnimationCurve Curve = AnimationCurve::Linear();
  Color Start = Color::White, End = Color::White;

  void UpdateProgress(float progress) override;
};

class UIGroupAlphaTween : public ZELKTweenDataBase {
 public:
  Ref<ui::CanvasGroup> Group;
  AnimationCurve Curve = AnimationCurve::Linear();
  float Start = 1, End = 0;

  void UpdateProgress(float progress) override;
};

class UIPositionTween : public ZELKTweenDataBase {
 public:
  Node Target;
  AnimationCurve Curve = AnimationCurve::EaseInOut();
  Vec2 Start{0}, End{0};

  void UpdateProgress(float progress) override;
};

class UIPositionSplitTween : public ZELKTweenDataBase {
 public:
  Node Target;
  AnimationCurve XCurve = AnimationCurve::EaseInOut(), YCurve = AnimationCurve::EaseInOut();
  Vec2 Start{0}, End{0};

  void UpdateProgress(float progress) override;
};

// Moves a rectangle's edges; each side is measured inward from its anchor.
class UIStretchTween : public ZELKTweenDataBase {
 public:
  Node Target;
  AnimationCurve Curve = AnimationCurve::SteepS();
  RectFloat4 Start{}, End{};

  void SetStartOffset(Vec2 offsetMin, Vec2 offsetMax);
  void SetEndOffset(Vec2 offsetMin, Vec2 offsetMax);
  void UpdateProgress(float progress) override;
};

// Moves a rectangle's two anchors, each by a curve of its own.
class UIStretchSplitTween : public ZELKTweenDataBase {
 public:
  Node Target;
  AnimationCurve LeftCurve, RightCurve;

  void SetCurves(const AnimationCurve& leftCurve, const AnimationCurve& rightCurve);
  // The next run leads from the present anchors to these.
  void SetAnchor(float left, float right);
  void UpdateProgress(float progress) override;

 private:
  Vec2 startAnchorMin{0}, startAnchorMax{0}, endAnchorMin{0}, endAnchorMax{0};
};

}  // namespace glimmora
