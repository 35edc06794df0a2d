#include "effects/feedback/FloatingTexts.h"

#include "engine/math/Random.h"

namespace glimmora {
namespace {

float SideOffset() { return Random::Range(-0.5f, 0.5f); }

}  // namespace

void FloatingText::Launch(Flight flight, Ref<SpriteRenderer> sprite) {
  SetActive(true);
  StartRoutine(Pop(flight));
  StartRoutine(Float(flight, sprite));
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
