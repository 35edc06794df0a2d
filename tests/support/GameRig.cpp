/*
 * Runs the real game on the rig, waits for its pages, popups and objects to settle, and can play
 * an earlier run in a forked child. The waits ask a condition between frames, so a tap follows
 * only when its target is at rest. An earlier run writes its store as text to a temporary file,
 * which the parent reads back into values once the child has ended well.
 */
#include "support/GameRig.h"

#include <sys/wait.h>
#include <unistd.h>

#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/ui/Pointer.h"
#include "framework/tween/ZELKTweener.h"
#include "framework/ui/ZELKPageController.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {
namespace {

// Seventeen significant digits bring any double back unchanged.
void Print(std::ostream& out, const auto& held) { out << std::setprecision(17) << held; }
void Print(std::ostream& out, const Store::Bytes& bytes) { out << bytes.Held; }

std::string Serialize(const Store::Values& values) {
  std::ostringstream text;
  for (const auto& [key, value] : values) {
    std::ostringstream field;
    std::visit([&](const auto& held) { Print(field, held); }, value);
    // The index of the variant is written beside the value, as text alone would not tell the
    // number 1 from the string "1". Quoting keeps spaces, quotes and line breaks within a field.
    text << std::quoted(key) << ' ' << value.index() << ' ' << std::quoted(field.str()) << '\n';
  }
  return text.str();
}

Store::Values Deserialize(const std::string& serialized) {
  Store::Values values;
  std::istringstream text(serialized);
  std::string key, field;
  for (int kind; text >> std::quoted(key) >> kind >> std::quoted(field);) {
    // The numbers are the positions of the types in `Store::Value`, so a change of their order
    // must be made here too.
    values[key] = kind == 0   ? Store::Value(int64_t{std::stoll(field)})
                  : kind == 1 ? Store::Value(std::stod(field))
                  : kind == 2 ? Store::Value(field)
                              : Store::Bytes{field};
  }
  return values;
}

}  // namespace

GameRig::GameRig(const RigOptions& options) : Rig(options) {
  static bool used = false;
  // The mark stays after a rig is destroyed, so even a second rig made later in the process
  // throws.
  if (std::exchange(used, true)) throw RigFailure("A process holds one game: run the tests through ctest");
}

void GameRig::Launch(const GameOptions& options) {
  StartGame(options);
  Step();
}

void GameRig::Boot(const GameOptions& options) {
  // Only fills a gap: a value that a test has put in the store stays as it is.
  if (!Store::Get().Has("tutorial")) Store::Get().SetInt("tutorial", 1);
  Launch(options);
  AwaitPage("MAIN");
}

std::string GameRig::Page() const {
  const auto page = ZELKPageController::GetCurrentPage();
  return page ? page->PageName : "";
}

std::string GameRig::Popup() const {
  const auto popup = ZELKPopupBase::CurrentPopup();
  return popup ? popup->PopupName : "";
}

void GameRig::AwaitPage(const std::string& name, double mostSeconds) {
  StepUntil([&] { return Page() == name && !IsShown("FadeCover"); }, "the page " + name, mostSeconds);
}

void GameRig::AwaitPopup(const std::string& name) {
  // Asked only after a name that is not empty has matched, so there is a popup to follow the
  // pointer to.
  const auto isFullyShown = [] { return ZELKPopupBase::CurrentPopup()->Object().Get<ZELKTweener>()->IsOnEnd(); };
  StepUntil([&] { return Popup() == name && (name.empty() || isFullyShown()); }, "the popup " + name);
}

void GameRig::TapWhenReady(const std::string& path) {
  std::optional<Vec2> before;
  const auto isReady = [&] {
    const Node object = TryFind(path);
    const auto point = CanTap(object) ? std::optional(ui::ScreenPointOf(*object)) : std::nullopt;
    // Compares the points of two successive polls. A poll at which the object cannot be tapped
    // clears `before`, so two good ones in a row are needed again.
    const auto last = std::exchange(before, point);
    return point && last && glm::distance(*point, *last) < 0.01f;
  };
  StepUntil(isReady, path + " to be ready for a tap");
  if (!Popup().empty()) AwaitPopup(Popup());
  Tap(path);
}

namespace {

Store::Values RunBefore(const std::function<void(GameRig&)>& play, const RigOptions& options, bool killed) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), std::fclose);
  // The child inherits a copy of unwritten buffers, and its own flush could print them a second
  // time.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      GameRig game(options);
      play(game);
      if (!killed) game.Step();
      std::fputs(Serialize(game.Store.All()).c_str(), file.get());
      // Leaves without the exit handlers and static destructors copied from the parent, and so has
      // to flush by itself. A flush that succeeds returns 0, which is also the exit code for
      // success.
      _exit(std::fflush(file.get()));
    } catch (const std::exception& failure) {
      std::cerr << failure.what() << '\n';
      _exit(1);
    }
  }

  // Starts as a failure, so it still reads as one if `waitpid` has no child to report on.
  int status = 1;
  waitpid(child, &status, 0);
  if (status != 0) throw RigFailure("The earlier run failed");
  std::string serialized;
  // Parent and child share the file's position, which the child has left at the end.
  std::rewind(file.get());
  for (int byte; (byte = std::fgetc(file.get())) != EOF;) serialized += static_cast<char>(byte);
  return Deserialize(serialized);
}

}  // namespace

Store::Values EarlierRun(const std::function<void(GameRig&)>& play, const RigOptions& options) {
  return RunBefore(play, options, false);
}

Store::Values KilledRun(const std::function<void(GameRig&)>& play, const RigOptions& options) {
  return RunBefore(play, options, true);
}

}  // namespace glimmora
