// What the game's memory is held against: a window of the same size that shows nothing. Prints its peak in megabytes.

#include <SDL.h>

#include <cstdio>

#include "../Memory.h"

int main() {
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 480, 960, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  for (int frame = 0; frame < 10; ++frame) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  std::printf("%f\n", glimmora::PeakMegabytes());
}
