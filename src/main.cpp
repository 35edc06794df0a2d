/*
 * Starts the program: parses the command line, then either prints the usage or builds the
 * application, sets up the game and runs it. Failures thrown on the way as std::exception meet in
 * one handler, which gives exit status 1.
 */
#include <cstdio>

#include "platform/Application.h"
#include "scenes/Game.h"

namespace glimmora {
namespace {

void Play(const Options& options) {
  GameOptions game;
  // Without --time-url the address that GameOptions starts with stays.
  game.TimeUrl = options.TimeUrl.value_or(game.TimeUrl);
  game.PlaceholderAds = options.PlaceholderAds;
  game.DebugPanel = options.DebugPanel;

  Application application(options);
  StartGame(game);
  application.Run("Glimmora", Sprite("app/icon"));
}

}  // namespace
}  // namespace glimmora

int main(int count, char** arguments) {
  using glimmora::Options;
  try {
    const Options options = Options::Parse(std::vector<std::string>(arguments + 1, arguments + count));
    if (options.Help) {
      std::fputs(Options::Usage, stdout);
    } else {
      glimmora::Play(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Play has unwound by now, so the game's own window is gone before the message appears.
    std::fprintf(stderr, "glimmora: %s\n", error.what());
    // A player who started the game from a menu has no error stream to read.
    glimmora::ShowEndingMessage(error.what());
    return EXIT_FAILURE;
  }
}
