#pragma once

#include "platform/Sdl.h"

namespace glimmora {

// A window that needs no display, for tools and tests that capture frames.
class OffscreenWindow {
 public:
  OffscreenWindow();

  SDL_Window& Handle() const { return *window; }

 private:
  // Started here, so that it ends with the window. A window alone starts it and leaves it running.
  SdlSubsystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
};

}  // namespace glimmora
