#pragma once

#include "platform/Sdl.h"

namespace glimmora {

// A window that needs no display, for tools and tests that capture frames.
class OffscreenWindow {
 public:
  OffscreenWindow();

  SDL_Window& Handle() const { return *window; }

 private:
  Owned<SDL_Window, SDL_DestroyWindow> window;
};

}  // namespace glimmora
