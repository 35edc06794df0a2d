#pragma once

#include "engine/scene/SceneObject.h"
#include "scenes/Game.h"

namespace glimmora {

// The loading screen, and the managers that it needs and hands on to the main scene.
void BuildLoadingScene(Node root, const GameOptions& options);

// Work for the time behind the loading screen: checks every picture, and rasterises those that would make a frame late.
class ArtPreloader {
 public:
  // Does a frame's share; returns how much is done.
  float operator()();

 private:
  std::vector<std::string> names;
  size_t done = 0;
};

}  // namespace glimmora
