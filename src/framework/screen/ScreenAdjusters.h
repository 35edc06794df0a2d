#pragma once

#include "engine/render/Screen.h"
#include "framework/screen/ScreenFitter.h"

namespace glimmora {

// Keeps its object on only for screens on one side of a proportion.
class OnOffByScreenRatio : public Component {
 public:
  Vec2 TargetRatio{9, 16};
  // Despite the name: set, the object is on for screens wider than the target; cleared, for all others.
  bool TurnOffIfWider = true;

 private:
  void Start() override;
  void Switch();
};

// On a screen taller than 1 : 2, moves a world object to the middle of the safe area.
class BottomShifter : public ScreenFitter {
 public:
  void Fit() override;

 private:
  std::optional<Vec3> home;
};

// Lowers the battle field by half of the height that its own rectangle has beyond the safe area's, and gives the
// battle's interface the reference height.
class NotchShifter : public ScreenFitter {
 public:
  Node Target, BattleUI;

  void Fit() override;
};

// Sizes a 1 : 2 background so that it covers an expanding canvas.
class ResultBGResizer : public ScreenFitter {
 public:
  Vec2 StandardSize = Screen::ReferenceSize;

  void Fit() override;
};

// These two cover the bands below and above a rectangle that is anchored to the safe area.
class SafeAreaBottomHider : public Component {
 public:
  Node TargetSafeArea;

 private:
  void LateUpdate() override { Object().Stretch({0, 0}, {1, TargetSafeArea->AnchorMin.y}); }
};

class SafeAreaTopHider : public Component {
 public:
  Node TargetSafeArea;

 private:
  void LateUpdate() override { Object().Stretch({0, TargetSafeArea->AnchorMax.y}, {1, 1}); }
};

}  // namespace glimmora
