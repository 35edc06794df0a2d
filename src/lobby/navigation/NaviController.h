#pragma once

#include "engine/math/AnimationCurve.h"
#include "framework/tween/ZELKTweener.h"
#include "game/common/Enums.h"

namespace glimmora {

class NaviButton;
class NaviButtonModel;

// Slides the bright area that lies under the selected tab.
class BrightAreaShifter : public ZELKTweener {
 public:
  Node Target;
  AnimationCurve Curve = AnimationCurve::SteepS();

  void Shift(float left, float right);
  // Starts from where the area is now.
  void SetAnchor(float left, float right);

 private:
  void Wake() override { OnUpdateProgress.Add(this, &BrightAreaShifter::UpdateProgress); }
  void UpdateProgress(float progress);

  Vec2 startAnchorMin, startAnchorMax, endAnchorMin, endAnchorMax;
};

class NaviViewer : public Component {
 public:
  Ref<glimmora::BrightAreaShifter> BrightAreaShifter;
};

// Lays the navigation bar out around the selected tab.
class NaviController : public Component {
 public:
  // Fractions of the bar's width.
  struct Extent {
    float Left = 0, Right = 0;
  };

  std::vector<Ref<NaviButton>> NaviButtons;
  Ref<NaviViewer> Viewer;
  Ref<NaviButtonModel> Model;

  void UpdateNavigation(ENaviTab selectedTab);
  Extent GetAnchor(ENaviTab targetTab, ENaviTab selectedTab) const;
};

}  // namespace glimmora
