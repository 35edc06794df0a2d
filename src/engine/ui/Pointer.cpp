/*
 * Turns the frame's pointer input into calls on controls. One press at a time is kept in `touch`:
 * Begin fills it, Hold may turn it from a press into a drag, and End clears it. Each event looks
 * for its control anew, so a button can take the press and the list around it the drag.
 */
#include "engine/ui/Pointer.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/Input.h"

namespace glimmora::ui {
namespace {

// In canvas units.
constexpr float DragThreshold = 36;

struct Touch {
  Vec2 PressPoint{0};
  Node Target;
  Ref<Control> Pressed, Dragged;
  bool IsDrag = false;
};

Touch touch;

// The object must lie under a layer that has a camera, as both are dereferenced.
const Camera& CameraOf(const SceneObject& object) { return *Ref<Layer>(object.GetInParents<Layer>())->Camera; }

Ref<Control> FirstUpward(Node from, const std::function<bool(Control&)>& takes) {
  for (Node object = from; object; object = object->Parent()) {
    for (Ref<Control> control : object->GetAll<Control>()) {
      if (control->IsRunning() && takes(*control)) return control;
    }
  }
  return {};
}

void EndPress(bool isClick) {
  // The press is cleared before the call, so it is released only once. A control that has stopped
  // running still hears of it, but not as a click.
  if (const auto pressed = std::exchange(touch.Pressed, {})) pressed->OnRelease(isClick && pressed->IsRunning());
}

void Begin(Vec2 point) {
  touch = {.PressPoint = point, .Target = ObjectAt(point)};
  touch.Pressed = FirstUpward(touch.Target, [&](Control& control) { return control.OnPress(point); });
}

void Hold(const InputFrame& input) {
  const auto isFar = [](Vec2 point) {
    return glm::distance(point, touch.PressPoint) > DragThreshold * Screen::Scale();
  };
  // Looks at the whole path, so a quick flick out and back within one frame still counts. At a
  // scale of 2 the threshold is 72 pixels.
  if (!touch.IsDrag && std::ranges::any_of(input.Path, isFar)) {
    touch.IsDrag = true;
    // Released before the drag is offered, so a drag never ends as a click.
    EndPress(false);
    touch.Dragged = FirstUpward(
        touch.Target, [&](Control& control) { return control.OnBeginDrag(touch.PressPoint, input.Position); });
  }
  if (touch.Dragged && touch.Dragged->IsRunning()) touch.Dragged->OnDrag(input.Position);
}

void End(const InputFrame& input) {
  const auto isPressed = [](Control& control) { return touch.Pressed == control; };
  // The search goes upward, so releasing over a child of the pressed control is still a click. A
  // cancelled pointer never is.
  EndPress(input.Phase == EPointerPhase::Ended && touch.Pressed && FirstUpward(ObjectAt(input.Position), isPressed));
  if (touch.Dragged) touch.Dragged->OnEndDrag();
  touch = {};
}

}  // namespace

Vec2 Control::ScreenToLocal(Vec2 point) const { return Object().WorldToLocal(CameraOf(Object()).ScreenToWorld(point)); }

Node ObjectAt(Vec2 point) {
  const std::vector<VisibleItem> items = CollectVisuals(false);
  // The last item is drawn on top, so it is asked first.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const auto local = item->State.ScreenToLocal(point);
    // The clip is in screen points and the bounds are local, hence both forms of the point.
    if (local && item->State.Clip.Contains(point) && item->State.Bounds.Contains(*local)) return item->Source->Object();
  }
  return {};
}

Vec2 ScreenPointOf(const SceneObject& object) { return ScreenPointOf(object, CameraOf(object)); }

Vec2 ScreenPointOf(const SceneObject& object, const Camera& camera) {
  return camera.WorldToScreen(object.ToWorld() * glm::vec4(object.LocalRect().Center(), 0, 1));
}

void DispatchPointer() {
  const InputFrame& input = Input::ForControls();
  switch (input.Phase) {
    case EPointerPhase::None: break;
    case EPointerPhase::Began: Begin(input.Position); break;
    case EPointerPhase::Held: Hold(input); break;
    case EPointerPhase::Ended:
    case EPointerPhase::Cancelled: End(input); break;
  }
  // Apart from the switch, since the wheel can turn in any phase, and it leaves the press alone.
  if (input.Wheel != 0) {
    FirstUpward(ObjectAt(input.Position), [&](Control& control) { return control.OnWheel(input.Wheel); });
  }
}

}  // namespace glimmora::ui
