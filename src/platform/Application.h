#pragma once

#include "engine/scene/World.h"
#include "engine/services/Assets.h"
#include "platform/CurlHttp.h"
#include "platform/SqliteStore.h"
#include "platform/SystemClock.h"
#include "platform/graphics/Renderer.h"
#include "platform/sound/Speaker.h"
#include "platform/window/InputReader.h"
#include "platform/window/Window.h"

namespace glimmora {

// An empty world on the real services, and the loop that runs it.
class Application {
 public:
  explicit Application(const Options& options);

  // Shows the window and runs frames until the game quits, the window is closed or SIGINT or SIGTERM comes.
  // Throws std::runtime_error if the last changes to the save cannot be stored.
  void Run(const std::string& title, Sprite icon);

 private:
  void ReadEvents();

  Assets assets;
  SqliteStore store;
  SystemClock clock;
  CurlHttp http;
  Window window;
  Renderer renderer;
  std::unique_ptr<SoundOutput> audio;
  InputReader input;
  World world;
};

// Tells why the game cannot go on in a message window of its own over the desktop, and returns once that is closed.
// Where no display can be had, or the environment chose a video driver that shows nothing, it returns at once.
void ShowEndingMessage(const std::string& message);

}  // namespace glimmora
