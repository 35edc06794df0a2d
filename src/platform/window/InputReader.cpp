/*
 * Turns SDL's events into presses, moves and releases of a single pointer, wheel turns and typed
 * text. Echoes are dropped first, so that one gesture does not arrive twice. The pointer methods
 * share the holder: while it is set, other fingers or the mouse are ignored.
 */
#include "platform/window/InputReader.h"

#include "engine/services/Input.h"

namespace glimmora {
namespace {

// SDL repeats each touch as a mouse event and, on some systems, each click as a touch.
bool IsEcho(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default: return false;
  }
}

// Backspace and enter bring no text event, so they are typed here, again for each repeat while
// held. The back key acts on release, which does not repeat.
void ReadKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (event.state == SDL_RELEASED) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::ReleaseBackKey();
  } else if (key == SDLK_BACKSPACE) {
    Input::Type("\b");
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    Input::Type("\n");
  }
}

}  // namespace

void InputReader::Read(const SDL_Event& event, Vec2 screenSize, Vec2 pixelsPerUnit) {
  if (IsEcho(event)) return;
  // SDL counts down from the top in window units, the engine up from the bottom in pixels. At 2
  // pixels to a unit and a height of 1600, a mouse at y 100 lands at 1400.
  const auto mouseAt = [&](int x, int y) { return Vec2(0, screenSize.y) + Vec2(x, -y) * pixelsPerUnit; };
  const auto finger = [&] { return Holder(event.tfinger.touchId, event.tfinger.fingerId); };
  // Touches come as fractions of the window, so they need no scaling by units.
  const auto fingerAt = [&] { return Vec2(event.tfinger.x, 1 - event.tfinger.y) * screenSize; };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(Mouse, mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Release(Mouse, mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: return Move(Mouse, mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return Input::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return Press(finger(), fingerAt());
    case SDL_FINGERMOTION: return Move(finger(), fingerAt());
    case SDL_FINGERUP: return Release(finger(), fingerAt());
    case SDL_KEYDOWN:
    case SDL_KEYUP: return ReadKey(event.key);
    case SDL_TEXTINPUT: return Input::Type(event.text.text);
    case SDL_WINDOWEVENT:
      // The release may go to another window, which would leave the pointer held for good.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Cancel();
      break;
  }
}

void InputReader::Press(Holder who, Vec2 point) {
  if (holder) return;
  holder = who;
  Input::Press(point);
}

// A free mouse moves the pointer too: the wheel turns whatever lies under it.
void InputReader::Move(Holder who, Vec2 point) {
  if (holder.value_or(Mouse) == who) Input::Move(point);
}

void InputReader::Release(Holder who, Vec2 point) {
  // An empty holder equals nobody, so a release that follows a cancel is dropped.
  if (holder != who) return;
  holder.reset();
  Input::Release(point);
}

void InputReader::Cancel() {
  if (holder) Input::Cancel();
  holder.reset();
}

}  // namespace glimmora
