#include "Hardware.h"

namespace glimmora {

Hardware::Hardware() {
  SDL_ShowWindow(&Window.Handle());
  // The rig is too fast to wait for a real answer, so the memory of a request is taken here.
  Http.Fetch(RefusingUrl).wait();
}

RigOptions Hardware::Options() {
  return {.ScreenSize = Window.ScreenSize(),
          .RealPictures = &Renderer.Pictures(),
          .RealStore = &Store,
          .RealAudio = &Speaker};
}

void Hardware::Present() {
  Renderer.Present();
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(SDL_GetRenderer(&Window.Handle()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

}  // namespace glimmora
