#include "platform/Application.h"

#include <csignal>

#include "platform/Folders.h"
#include "platform/window/FramePacer.h"

namespace glimmora {
namespace {

constexpr Uint32 MinimisedNapMilliseconds = 100;

volatile std::sig_atomic_t signalled = false;

// While it lasts, SIGINT and SIGTERM end the frame loop; afterwards, as while a message window waits, they end the
// process.
class CaughtSignals {
 public:
  CaughtSignals() {
    for (int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { signalled = true; });
    // A server that hangs up is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
  }
  CaughtSignals(const CaughtSignals&) = delete;
  ~CaughtSignals() {
    for (int number : {SIGINT, SIGTERM}) std::signal(number, SIG_DFL);
  }
};

// Drivers such as "offscreen" and "dummy" show nothing, and a message window would wait unseen.
bool CanShowWindows() {
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!chosen || !*chosen) return true;
  const std::string drivers = chosen;
  return drivers.find("x11") != drivers.npos || drivers.find("wayland") != drivers.npos;
}

}  // namespace

Application::Application(const Options& options)
    : assets(AssetFolder()),
      store(options.SaveDir ? *options.SaveDir : DefaultSaveFolder()),
      window(options.WindowSize, options.Unsafe),
      renderer(window.Handle()),
      audio(OpenAudio()),
      world({assets, store, clock, http, *audio, renderer.Pictures(), window}) {}

void Application::Run(const std::string& title, Sprite icon) {
  const CaughtSignals caught;
  window.Show(title, icon);
  // Waiting for a display that is slower than the game would slow the game.
  renderer.SetVSync(window.RefreshRate() >= window.FrameRate() - 1);

  for (FramePacer pacer; !window.WantsToQuit();) {
    const double seconds = pacer.AwaitFrame(window.FrameRate());
    ReadEvents();
    if (window.IsMinimised()) {
      SDL_Delay(MinimisedNapMilliseconds);
      continue;
    }
    world.Step(seconds);
    renderer.Compose();
    renderer.Present();
    audio->WorkAhead();
  }

  store.Flush();
  if (!store.Commit()) throw std::runtime_error("The latest progress could not be saved");
}

void Application::ReadEvents() {
  if (signalled) window.Quit();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) window.Quit();
    input.Read(event, window.ScreenSize(), window.PixelsPerUnit());
  }
}

void ShowEndingMessage(const std::string& message) {
  if (CanShowWindows()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Glimmora", message.c_str(), nullptr);
}

}  // namespace glimmora
