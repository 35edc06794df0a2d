#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "platform/Sdl.h"

namespace glimmora {

// Feeds SDL's events to the engine's input. The pointer belongs to whichever pressed first, a finger or the mouse.
class InputReader {
 public:
  // Both are the window's: its size in pixels, and how many of them make one of its units.
  void Read(const SDL_Event& event, Vec2 screenSize, Vec2 pixelsPerUnit);

 private:
  // A touch device and a finger on it.
  using Holder = std::pair<SDL_TouchID, SDL_FingerID>;
  static constexpr Holder Mouse{SDL_MOUSE_TOUCHID, 0};

  void Press(Holder who, Vec2 point);
  void Move(Holder who, Vec2 point);
  void Release(Holder who, Vec2 point);
  void Cancel();

  std::optional<Holder> holder;
};

}  // namespace glimmora
