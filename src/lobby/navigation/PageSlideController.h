#pragma once

#include "engine/math/AnimationCurve.h"
#include "framework/screen/ScreenFitter.h"
#include "framework/tween/ZELKTweener.h"
#include "game/common/Enums.h"

namespace glimmora {

class NaviButtonModel;
class UIStretchTween;

// Slides the strip on which the three pages lie side by side.
class PageShifter : public ZELKTweener {
 public:
  // On the same object; its target is the strip, which is one page wide.
  Ref<UIStretchTween> TweenData;

  float PageWidth() const;
  // Brings that point of the strip, in canvas units from its middle, to the middle of the screen.
  void Shift(float positionX);
};

// Lets the far background drift with the pages, by moving its pivot.
class PageBackgroundShifter : public Component {
 public:
  float PivotMin = 0.25f, PivotMax = 0.75f;
  AnimationCurve SlideCurve = AnimationCurve::SteepS();
  float SlideDuration = 0.3f;

  void Shift(int targetOrder, int max);

 private:
  Routine Slide(Vec2 end);
  void SetPivot(Vec2 pivot);

  RoutineHandle sliding;
};

class PageSlideController : public ScreenFitter {
 public:
  Ref<PageShifter> Shifter;
  Ref<NaviButtonModel> Model;
  Ref<PageBackgroundShifter> BackgroundShifter;

  void SlideBackground(ENaviTab tab);
  void SlidePage(ENaviTab tab);

  // Puts the page that was last slid to in the middle at once, whatever the pages' width has become.
  void Fit() override;

 private:
  ENaviTab shownTab = ENaviTab::Main;
};

}  // namespace glimmora
