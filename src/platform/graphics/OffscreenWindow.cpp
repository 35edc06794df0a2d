/*
 * Opens a one-pixel OpenGL window on SDL's offscreen driver, which has to be chosen before the
 * video subsystem starts.
 */
#include "platform/graphics/OffscreenWindow.h"

namespace glimmora {
namespace {

SdlSubsystem StartOffscreenVideo() {
  // The override priority beats a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return {SDL_INIT_VIDEO, "Cannot draw off screen"};
}

}  // namespace

OffscreenWindow::OffscreenWindow() : video(StartOffscreenVideo()) {
  window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL));
  if (!window) throw SdlError("Cannot draw off screen");
}

}  // namespace glimmora
