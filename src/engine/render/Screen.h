#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Event.h"

namespace glimmora {

// The device's screen as it was at the start of the frame, in pixels from the lower left corner.
class Screen {
 public:
  // The frame that all art and layout is authored for, in canvas units.
  static inline const Vec2 ReferenceSize{1440, 2880};

  // The size or the safe area has changed.
  static inline Event<> OnResize;

  static Vec2 Size() { return size; }
  static Rect SafeArea() { return safeArea; }
  // Pixels per canvas unit when the whole reference frame is on screen.
  static float Scale() { return std::min(size.x / ReferenceSize.x, size.y / ReferenceSize.y); }

  // Returns whether anything changed.
  static bool Refresh();

 private:
  static inline Vec2 size{1};
  static inline Rect safeArea;
};

}  // namespace glimmora
