/*
 * Gathers platform events and deals them out as one `InputFrame` per `BeginFrame`. Pointer events
 * wait in a queue, because a press or release closes the frame that takes it; wheel, back key and
 * text gather in `next` and go out together.
 */
#include "engine/services/Input.h"

#include <deque>
#include <utility>

namespace glimmora::Input {
namespace {

enum class EKind { Press, Move, Release, Cancel };

struct PointerEvent {
  EKind Kind;
  Vec2 Point;
};

std::deque<PointerEvent> pointerEvents;
InputFrame current, next;
bool pressed = false;
bool limited = false, limitedNext = false;

// Returns whether the frame can take further events.
bool Apply(const PointerEvent& event) {
  // A cancel carries no point, so the last position stands.
  if (event.Kind != EKind::Cancel) current.Position = event.Point;
  if (event.Kind == EKind::Move) {
    if (pressed) current.Path.push_back(event.Point);
    return true;
  }
  // A press while pressed, or a release or cancel while not, changes nothing and leaves the frame
  // open.
  if (pressed == (event.Kind == EKind::Press)) return true;
  pressed = !pressed;
  current.Phase = pressed                        ? EPointerPhase::Began
                  : event.Kind == EKind::Release ? EPointerPhase::Ended
                                                 : EPointerPhase::Cancelled;
  return false;
}

}  // namespace

const InputFrame& Current() {
  static const InputFrame idle;
  return limited ? idle : current;
}

void LimitToControls(bool limit) { limitedNext = limit; }
const InputFrame& ForControls() { return current; }

void Press(Vec2 point) { pointerEvents.push_back({EKind::Press, point}); }
void Move(Vec2 point) { pointerEvents.push_back({EKind::Move, point}); }
void Cancel() { pointerEvents.push_back({EKind::Cancel, {}}); }
void TurnWheel(float notches) { next.Wheel += notches; }
void ReleaseBackKey() { next.BackKeyReleased = true; }
void Type(const std::string& text) { next.Typed += text; }

void Release(Vec2 point) {
  const Vec2 last = pointerEvents.empty() ? current.Position : pointerEvents.back().Point;
  // The frame of a release has no path, so its end point is queued as a move to appear in the path
  // before it.
  if (point != last) Move(point);
  pointerEvents.push_back({EKind::Release, point});
}

void BeginFrame() {
  limited = limitedNext;
  next.Position = current.Position;
  next.Phase = pressed ? EPointerPhase::Held : EPointerPhase::None;
  current = std::exchange(next, {});
  for (bool open = true; open && !pointerEvents.empty(); pointerEvents.pop_front()) {
    // Moves already taken keep this frame to themselves. Press, move and release queued together
    // give three frames: began, held with the move in its path, and ended.
    if (pointerEvents.front().Kind != EKind::Move && !current.Path.empty()) break;
    open = Apply(pointerEvents.front());
  }
  // A pressed pointer that did not move still has one point in its path.
  if (pressed && current.Path.empty()) current.Path.push_back(current.Position);
}

void Reset() {
  pointerEvents.clear();
  current = next = {};
  pressed = limited = limitedNext = false;
}

}  // namespace glimmora::Input
