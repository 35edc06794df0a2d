/*
 * Registers the loading and main scenes with the current world and loads the first; each builder
 * keeps its own copy of the options.
 */
#include "scenes/Game.h"

#include "engine/scene/World.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

namespace glimmora {

void StartGame(const GameOptions& options) {
  World& world = World::Current();
  world.AddScene("Loading", {[options](Node root) { BuildLoadingScene(root, options); }});
  world.AddScene("Main", {[options](Node root) { MainScene(root, options).Build(); }, ArtPreloader()});
  world.LoadScene("Loading");
}

}  // namespace glimmora
