#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "game/common/GlimmoraEvent.h"

namespace glimmora {

class NaviButtonResizer : public Component {
 public:
  AnimationCurve SlideCurve = AnimationCurve::SteepS();
  float SlideDuration = 0.3f;

  // The anchors are fractions of the bar's width.
  void Shift(float leftAnchor, float rightAnchor);

 private:
  Routine Slide(Vec2 anchorMin, Vec2 anchorMax);

  RoutineHandle sliding;
};

// Pulses a tab's icon for as long as the tab is selected.
class NaviIconAnimator : public Component {
 public:
  Vec2 MaxScale{1};
  AnimationCurve LoopCurve{{0, 0}, {0.5f, 1}, {1, 0}};
  float LoopDuration = 1;
  AnimationCurve ShrinkCurve{{0, 0, 0, 2}, {1, 1}};
  float ShrinkDuration = 0;

  void OnSelected() { RestartRoutine(scaling, Expand()); }
  void OnDeselect() { RestartRoutine(scaling, Shrink()); }

 private:
  Routine Expand();
  Routine Shrink();

  RoutineHandle scaling;
};

// Makes the button beside it a tab of the navigation bar.
class NaviButton : public Component {
 public:
  static inline GlimmoraEvent::NavigationEvent OnClickNaviButton;

  ENaviTab TargetTab = ENaviTab::Main;
  Ref<NaviButtonResizer> Resizer;
  Ref<NaviIconAnimator> IconAnimator;

 private:
  void Wake() override;
  void OnClickButton() { OnClickNaviButton(TargetTab); }
};

}  // namespace glimmora
