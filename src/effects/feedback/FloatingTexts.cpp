/*
 * Launches texts that pop, rise and fade, and holds their letters inside the view. Each Setup
 * picks the numbers of a flight and hands them to Launch, which runs two routines side by side:
 * Float moves the whole object and fades it, while Pop scales only the label. KeepInView then
 * measures the letters in world space and pushes the object into the room that the camera, the
 * ceiling and the text above leave.
 */
#include "effects/feedback/FloatingTexts.h"

#include <limits>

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
  // Alignment 0 puts the centre half a size past the anchor and 1 puts it half a size before, so
  // the letters extend inward from the side they are aligned to.
  return Rect::Around(anchor + (Vec2(0.5f) - label.Alignment) * size, size);
}

// The lowest point of the area's ceiling in the world, or none while it is hidden.
float CeilingOf(const FloatingTextArea& area) {
  // Infinity drops out of the minimum in Room, which leaves the camera's edge as the limit.
  if (!area.Ceiling || !area.Ceiling->IsActiveInScene()) return std::numeric_limits<float>::infinity();
  const Rect rect = area.Ceiling->LocalRect();
  const Mat4 toWorld = area.Ceiling->ToWorld();
  float lowest = std::numeric_limits<float>::infinity();
  // A rotated ceiling may have its lowest point at any of the four corners.
  for (Vec2 corner : {rect.Min, rect.Max, Vec2(rect.Min.x, rect.Max.y), Vec2(rect.Max.x, rect.Min.y)}) {
    lowest = std::min(lowest, (toWorld * glm::vec4(corner, 0, 1)).y);
  }
  return lowest;
}

// How far a span must move to lie within another, or to be centred on it if it is the longer.
float ShiftInto(float min, float max, float low, float high) {
  // A span from -1 to 7 in a room from 0 to 5 moves by -0.5, and then sticks out by 1.5 on both
  // sides.
  if (max - min > high - low) return (low + high - min - max) / 2;
  // At most one term differs from zero, because the span fits: 4 to 6 in a room from 0 to 5 gives
  // 0 - 1 = -1.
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

std::optional<Rect> FloatingText::Room() const {
  const Ref<Layer> layer = Object().GetInParents<Layer>();
  if (!layer || !layer->Camera) return std::nullopt;
  const Camera& camera = *layer->Camera;
  const Rect pixels = camera.PixelRect();
  Rect room{Vec2(camera.ScreenToWorld(pixels.Min)) + EdgeMargin, Vec2(camera.ScreenToWorld(pixels.Max)) - EdgeMargin};
  if (const Ref<FloatingTextArea> area = Object().GetInParents<FloatingTextArea>()) {
    room.Max.y = std::min(room.Max.y, CeilingOf(*area) - EdgeMargin);
  }
  return room;
}

Rect FloatingText::LettersInWorld() const {
  ui::Label& label = *Shown();
  const Rect letters = LettersOf(label);
  const Mat4 toWorld = label.Object().ToWorld();
  return {toWorld * glm::vec4(letters.Min, 0, 1), toWorld * glm::vec4(letters.Max, 0, 1)};
}

void FloatingText::KeepInView() {
  std::optional<Rect> room = Room();
  if (!room) return;
  if (Above && Above->Object().IsActiveInScene()) {
    // The text above settles first, so that its letters are read where they will be drawn. A chain
    // of these must not lead back here, or the calls would not end.
    Above->KeepInView();
    const Rect word = Above->LettersInWorld();
    // Only a word that touches the top pushes this one down. The tolerance absorbs the rounding
    // left by that word's own shift.
    if (word.Max.y >= room->Max.y - 0.001f) room->Max.y = std::min(room->Max.y, word.Min.y);
  }

  const Rect letters = LettersInWorld();
  const Vec3 shift{ShiftInto(letters.Min.x, letters.Max.x, room->Min.x, room->Max.x),
                   ShiftInto(letters.Min.y, letters.Max.y, room->Min.y, room->Max.y), 0};
  if (shift != Vec3(0)) Object().SetPosition(Object().Position() + shift);
}

Routine FloatingText::Float(Flight flight, Ref<SpriteRenderer> sprite) {
  const Ref<ui::Label> label = Shown();
  // The start is read once and each step sets the position from it, so the shifts of KeepInView do
  // not add up.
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
    // With the default curve, a critical word (1.7 and 2.5) starts halfway at 2.1, peaks at 2.5
    // after 0.1 seconds and settles at 1.7.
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
  // The flag overrules the caller, and it is on by default.
  Shield->SetEnabled(showShield && !alwaysHideShield);
  Damage->Text = damageText;
  Damage->Color = textColor;
  const float scale = isCritical ? 1.5f : 1;
  Launch({SideOffset(), 1.5f + Random::Range(-0.4f, 0.4f), scale, 2 * scale}, Shield);
}

}  // namespace glimmora
