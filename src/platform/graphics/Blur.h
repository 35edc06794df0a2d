#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "platform/Sdl.h"

namespace glimmora {

// An opaque texture that can be drawn into.
Texture CreateTarget(SDL_Renderer& renderer, GridPoint size);

// A Gaussian blur without shaders: the picture is halved until a few taps span the radius, and then doubled back.
class Blur {
 public:
  Blur(SDL_Renderer& renderer, GridPoint size) : renderer(renderer), size(size) {}

  GridPoint Size() const { return size; }
  // What is to be blurred is drawn into this.
  SDL_Texture* Source() { return LevelAt(0).Picture.get(); }
  // The destination may be the source, or null for the window. It is left as the renderer's target.
  void Apply(float radiusPixels, SDL_Texture* destination);

 private:
  struct Level {
    GridPoint Size;
    Texture Picture, Scratch;
  };

  Level& LevelAt(int halvings);
  void Copy(SDL_Texture* from, SDL_Texture* to);
  void Smear(SDL_Texture* from, SDL_Texture* to, Vec2 area, Vec2 deviation);

  SDL_Renderer& renderer;
  GridPoint size;
  std::vector<Level> levels;
};

}  // namespace glimmora
