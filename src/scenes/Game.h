#pragma once

#include <string>

namespace glimmora {

struct GameOptions {
  std::string TimeUrl = "https://worldtimeapi.org/api/ip";
  // Shows stand-in ads, where rewards are otherwise given at once.
  bool PlaceholderAds = false;
  bool DebugPanel = false;
};

// Gives the current world the game's scenes, and begins with the loading scene.
void StartGame(const GameOptions& options);

}  // namespace glimmora
