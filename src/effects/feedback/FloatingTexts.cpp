#include "effects/feedback/FloatingTexts.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"

namespace glimmora {
namespace {

// How far the letters keep from the edge of the view, in world units.
constexpr float EdgeMargin = 0.1f;

float SideOffset() { return Random::Range(-0.5f, 0.5f); }

// Where a label's letters lie in its object's space, outline included.
Rect LettersOf(ui::Label& label) {
  const Vec2 size = label.TextSize() + 2 * label.Material.OutlineWidth * label.FittedFontSize();
  const Vec2 anchor = label.Object().LocalRect().At(label.Alignment);
  return Rect::Around(anchor + (Vec2(0.5f) - label.Alignment) * size, size);
}

// How far a span must move to lie within another, or to be centred on it if it is the longer.
float ShiftInto(float min, float max, float low, float high) {
  if (max - min > high - low) return (low + high - min - max) / 2;
  return std::max(low - min, 0.0f) + std::min(high - max, 0.0f);
}

}  // namespace

void FloatingText::Launch(Flight flight, Ref<SpriteRenderer> sprite) {
  SetActive(true);
  StartRoutine(Pop(flight));
  StartRoutine(Float(flight, sprite));
  // One that is launched after the late hooks is drawn before its next one.
  KeepInView();
}

void FloatingText::KeepInView() {
  const Ref<Layer> layer = Object().GetInParents<Layer>();
  if (!layer || !layer->Camera) return;
  const Camera& camera = *layer->Camera;
  const Rect pixels = camera.PixelRect();
  const Vec2 viewMin = Vec2(camera.ScreenToWorld(pixels.Min)) + EdgeMargin,
             viewMax = Vec2(camera.ScreenToWorld(pixels.Max)) - EdgeMargin;

  ui::Label& label = *Shown();
  const Rect letters = LettersOf(label);
  const Mat4 toWorld = label.Object().ToWorld();
  const Vec2 min = toWorld * glm::vec4(letters.Min, 0, 1), max = toWorld * glm::vec4(letters.Max, 0, 1);
  const Vec3 shift{ShiftInto(min.x, max.x, viewMin.x, viewMax.x), ShiftInto(min.y, max.y, viewMin.y, viewMax.y), 0};
  if (shift != Vec3(0)) Object().SetPosition(Object().Position() + shift);
}

Routine FloatingText::Float(Flight flight, Ref<SpriteRenderer> sprite) {
  const Ref<ui::Label> label = Shown();
  const Vec3 start = Object().LocalPosition() + Vec3(flight.SideOffset, 0, 0);
  co_await Over(Duration, [this, start, flight, label, sprite](float t) {
    Object().SetLocalPosition(start + Vec3(0, flight.Rise * PositionCurve(t), 0));
    label->Color.a = 1 - t;
    if (sprite) sprite->Color = Color::White.WithAlpha(1 - t);
  });
  Hide();
}

Routine FloatingText::Pop(Flight flight) {
  const Ref<ui::Label> label = Shown();
  co_await Over(0.2f, [this, flight, label](float t) {
    const float scale = LerpUnclamped(flight.Scale, flight.PopScale, ScaleCurve(t));
    label->Object().LocalScale = {scale, scale, 1};
  });
}

void CriticalText::Setup() { Launch({SideOffset(), 1.5f + Random::Range(-0.4f, 0.4f), 1.7f, 2.5f}); }

void ArrowEffectText::Setup() { Launch({SideOffset(), 1.5f + Random::Range(0.0f, 0.8f), 1, 2}); }

void PaintEffectText::Setup(Color color) {
  Text->Color = color;
  Launch({0, 1.5f, 1, 2}, Paint);
}

void EnemyDamageText::Setup(const std::string& damageText, Color textColor, bool showShield, bool isCritical) {
  Shield->SetEnabled(showShield && !alwaysHideShield);
  Damage->Text = damageText;
  Damage->Color = textColor;
  const float scale = isCritical ? 1.5f : 1;
  Launch({SideOffset(), 1.5f + Random::Range(-0.4f, 0.4f), scale, 2 * scale}, Shield);
}

}  // namespace glimmora
