#pragma once

#include "effects/PooledEffect.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Label.h"

namespace glimmora {

// A pooled text that pops, rises and fades. Take one from its class's pool, place it, and call `Setup`. Near an
// edge it is drawn further in, so that its letters stay in its camera's view, and below the ceiling of a
// `FloatingTextArea` above it.
class FloatingText : public Component {
 public:
  AnimationCurve PositionCurve = AnimationCurve::EaseOut();
  AnimationCurve ScaleCurve{{0, 0.5f, 0, 2}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}};
  float Duration = 1.5f;
  // A text launched over this one, as a critical word over its number. While the ceiling holds that one down, this
  // one keeps below its letters.
  Ref<FloatingText> Above;

  void Hide() { SetActive(false); }

 protected:
  struct Flight {
    float SideOffset, Rise;
    // It rests at the first scale, after a pop to the second.
    float Scale, PopScale;
  };

  // The text that pops, a child of the object.
  virtual Ref<ui::Label> Shown() const = 0;
  // The sprite fades with the text.
  void Launch(Flight flight, Ref<SpriteRenderer> sprite = {});

 private:
  // After the routines, which place the text where it would be without an edge.
  void LateUpdate() override { KeepInView(); }
  void KeepInView();
  // Where the letters are to stay, in the world; none out of a camera's view.
  std::optional<Rect> Room() const;
  // Outline included.
  Rect LettersInWorld() const;
  Routine Float(Flight flight, Ref<SpriteRenderer> sprite);
  Routine Pop(Flight flight);
};

// Put on a parent of floating texts. They keep their letters under the lower edge of `Ceiling`, while it is shown,
// as they keep them inside the view.
class FloatingTextArea : public Component {
 public:
  Node Ceiling;
};

// A word that the template gives.
class FloatingWord : public FloatingText {
 public:
  Ref<ui::Label> Text;

 private:
  Ref<ui::Label> Shown() const override { return Text; }
};

class CriticalText : public PooledEffect<CriticalText, FloatingWord> {
 public:
  void Setup();
};

class ArrowEffectText : public PooledEffect<ArrowEffectText, FloatingWord> {
 public:
  void Setup();
};

class PaintEffectText : public PooledEffect<PaintEffectText, FloatingWord> {
 public:
  Ref<SpriteRenderer> Paint;

  void Setup(Color color);
};

class EnemyDamageText : public PooledEffect<EnemyDamageText, FloatingText> {
 public:
  Ref<SpriteRenderer> Shield;
  Ref<ui::Label> Damage;
  bool alwaysHideShield = true;

  void Setup(const std::string& damageText, Color textColor, bool showShield, bool isCritical);

 private:
  Ref<ui::Label> Shown() const override { return Damage; }
};

}  // namespace glimmora
