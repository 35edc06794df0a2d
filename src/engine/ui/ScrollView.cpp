/*
 * Moves the content by drags and wheel turns, and lets it glide to a stop afterwards. Both set a
 * velocity that Update spends, and all this movement goes through ScrollBy, which holds the
 * content within its range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/services/Input.h"

namespace glimmora::ui {
namespace {

// The share of its speed that a gliding list loses per second.
constexpr float Friction = 4;
constexpr float DistancePerNotch = 260;
constexpr float RestingSpeed = 10;

}  // namespace

float ScrollView::VerticalPosition() const { return Range() > 0 ? 1 - Content->AnchoredPosition.y / Range() : 1; }

void ScrollView::SetVerticalPosition(float position) {
  velocity = 0;
  Content->AnchoredPosition.y = Lerp(Range(), 0, position);
}

void ScrollView::ScrollBy(float distance) {
  float& scrolled = Content->AnchoredPosition.y;
  const float wanted = scrolled + distance;
  scrolled = std::clamp(wanted, 0.0f, Range());
  // Reaching an end stops the glide.
  if (scrolled != wanted) velocity = 0;
}

bool ScrollView::OnBeginDrag(Vec2 pressPoint, Vec2 point) {
  const Vec2 moved = glm::abs(point - pressPoint);
  dragging = moved.y > moved.x;
  // Starts from the press, so the first OnDrag makes up for the distance covered before the drag
  // was recognised.
  lastPointerY = ScreenToLocal(pressPoint).y;
  return dragging;
}

void ScrollView::OnDrag(Vec2 point) {
  const float pointerY = ScreenToLocal(point).y;
  const float distance = pointerY - std::exchange(lastPointerY, pointerY);
  // Smooths out uneven frames: from rest, a drag at 1000 gives 400 and then 640.
  if (Time::UnscaledDelta() > 0) velocity = Lerp(velocity, distance / Time::UnscaledDelta(), 0.4f);
  ScrollBy(distance);
}

bool ScrollView::OnWheel(float notches) {
  // A glide covers about its speed divided by the friction, so 1040 per notch comes to 260.
  velocity -= notches * DistancePerNotch * Friction;
  return true;
}

void ScrollView::OnDisable() {
  dragging = false;
  velocity = 0;
}

void ScrollView::Update() {
  if (dragging) return;
  if (Input::Current().Phase == EPointerPhase::Began || std::abs(velocity) < RestingSpeed) velocity = 0;
  // Also at rest, since the content may have become shorter.
  ScrollBy(velocity * Time::UnscaledDelta());
  // The exponential makes the slowdown the same at any frame rate.
  velocity *= std::exp(-Friction * Time::UnscaledDelta());
}

}  // namespace glimmora::ui
