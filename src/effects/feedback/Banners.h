#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/services/Clock.h"
#include "engine/ui/Label.h"

namespace glimmora {

// A count and the damage factor that it earns. It slides in, holds, and slides out again.
// It reads "7 LINK" over "ATK x1.2": the count, the banner's own word, the caption and the factor. Each text has a
// white copy over it, its glow, that flashes.
class Banner : public Component {
 public:
  enum class TextEffectState { Hidden, In, Center, Out };

  Ref<ui::Label> Counter, CounterGlow;
  Ref<ui::Label> ATK, ATKGlow;
  Ref<ui::Label> Weight, WeightGlow;
  float InOutDuration = 0.3f;
  // On the wall clock, so it runs out during a pause too.
  float WaitDuration = 1.9f;
  AnimationCurve ScaleCurve{{0, 0.5f, 0, 3}, {1, 1, 0, 0}};
  AnimationCurve PositionCurve = AnimationCurve::EaseOut();
  Vec3 StartLocalPosition{0}, CenterLocalPosition{0};
  Color OverTopColor = Color::Red, TopColor{1, 0.5f, 0}, BottomColor{1, 1, 0.5f};
  // By count: the x of the word and that of the caption, which make room for the count's digits.
  std::vector<Vec2> TextSplitDistance;

  TextEffectState State() const { return state; }

  void Show(int count, const std::string& weight);
  void Clear();

 protected:
  void Wake() override;
  // The banner's word, its glow and the word's layout rectangle.
  virtual Ref<ui::Label> Word() const = 0;
  virtual Ref<ui::Label> WordGlow() const = 0;
  virtual Node WordLayoutRect() const = 0;
  virtual int SplitRow(int count) const = 0;
  virtual Vec3 ExitPosition() const { return StartLocalPosition; }

 private:
  void Start() override;
  void OnDisable() override { Clear(); }
  void SetTextAlpha(float alpha);
  void SetGlowAlpha(float alpha);
  void SetScale(float scale) { Object().LocalScale = {scale, scale, 1}; }
  void RestartHold();
  Routine Pass();
  Routine Pop();
  Routine Flash();

  TextEffectState state = TextEffectState::Hidden;
  UtcTime waitEndTimeUTC;
  Node ATKLayoutRect;
};

class TextEffectCombo : public Banner {
 public:
  Ref<ui::Label> Combo, ComboGlow;

 private:
  void Wake() override;
  Ref<ui::Label> Word() const override { return Combo; }
  Ref<ui::Label> WordGlow() const override { return ComboGlow; }
  Node WordLayoutRect() const override { return COMBOLayoutRect; }
  int SplitRow(int count) const override { return count >= 2 && count <= 12 ? count : 12; }

  Node COMBOLayoutRect;
};

// Leaves toward the side that it did not come from.
class TextEffectLinkAttack : public Banner {
 public:
  Ref<ui::Label> Link, LinkGlow;

 private:
  void Wake() override;
  Ref<ui::Label> Word() const override { return Link; }
  Ref<ui::Label> WordGlow() const override { return LinkGlow; }
  Node WordLayoutRect() const override { return LINKLayoutRect; }
  int SplitRow(int count) const override { return count >= 6 && count <= 28 ? count : 0; }
  Vec3 ExitPosition() const override { return {-StartLocalPosition.x, StartLocalPosition.y, 0}; }

  Node LINKLayoutRect;
};

}  // namespace glimmora
