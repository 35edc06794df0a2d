#include "support/Rig.h"

#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "engine/services/Input.h"
#include "engine/services/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace glimmora {
namespace {

// Searches depth first, and a path may leave out levels: "A/C" also finds a C that lies in a B
// below A. If the rest of the path is not found below a match, the whole path is tried again
// further down, so an A within an A is found too.
Node FindBelow(const SceneObject& parent, std::string_view path) {
  const size_t slash = path.find('/');
  for (const auto& child : parent.OwnedChildren()) {
    if (!child->IsActiveInScene()) continue;
    if (child->Name == path.substr(0, slash)) {
      if (slash == path.npos) return *child;
      if (Node found = FindBelow(*child, path.substr(slash + 1))) return found;
    }
    if (Node found = FindBelow(*child, path)) return found;
  }
  return {};
}

std::string PathOf(Node object) {
  if (!object) return "nothing";
  // The root adds no name, so a path reads "/Page/Button".
  return object->Parent() ? PathOf(object->Parent()) + "/" + object->Name : "";
}

}  // namespace

Rig::Rig(const RigOptions& options)
    : Store(options.Saved),
      World({Assets, options.RealStore ? *options.RealStore : Store, Clock, Http,
             options.RealAudio ? *options.RealAudio : Audio, options.RealPictures ? *options.RealPictures : Pictures,
             Device}) {
  Random::Seed(options.Seed);
  Device.Size = options.ScreenSize;
  Screen::Refresh();
  // The sink holds this rig, so the destructor has to take it out again.
  Log::SetSink([this](Log::ELevel level, const std::string& message) {
    log.push_back(message);
    const auto isExpected = [&](const std::string& text) { return message.find(text) != message.npos; };
    if (level == Log::ELevel::Error && std::ranges::none_of(expectedErrors, isExpected))
      unexpectedErrors.push_back(message);
  });
}

Rig::~Rig() { Log::SetSink({}); }

Node Rig::Build(const Template& build) {
  const Node built = World.Root()->Instantiate(build, "Built");
  Step();
  return built;
}

void Rig::StepFrame(double seconds) {
  // The clock moves first, so the world's step already sees the new time.
  Clock.Now += std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
  World.Step(seconds);
  // The exchange empties the list, so that a test which catches the failure can step on without
  // getting it again. AfterFrame is not called for such a frame.
  if (!unexpectedErrors.empty()) throw RigFailure("Logged error: " + std::exchange(unexpectedErrors, {}).front());
  if (AfterFrame) AfterFrame();
}

void Rig::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepFrame(FrameSeconds);
}

void Rig::StepUntil(const std::function<bool()>& condition, const std::string& what, double mostSeconds) {
  // Asks before the first step, so a condition that holds already costs no frame. The limit is in
  // game time, not real time.
  for (double waited = 0; !condition(); waited += FrameSeconds) {
    if (waited > mostSeconds) throw RigFailure("Waited in vain for " + what);
    Step();
  }
}

Node Rig::TryFind(const std::string& path) const { return FindBelow(*World.Root(), path); }

Node Rig::Find(const std::string& path) const {
  if (Node found = TryFind(path)) return found;
  throw RigFailure("Nothing shown is named " + path);
}

std::string Rig::TextOf(const std::string& path) const {
  for (auto label : Find(path)->GetAllInChildren<ui::Label>()) {
    if (label->IsRunning()) return label->Text;
  }
  throw RigFailure(path + " shows no label");
}

bool Rig::CanTap(Node object) const {
  if (!object || !object->IsActiveInScene()) return false;
  // The topmost object may be a child, such as the label of a button, so its parents are searched
  // for the one wanted.
  for (Node hit = ui::ObjectAt(ui::ScreenPointOf(*object)); hit; hit = hit->Parent()) {
    if (hit == object) return true;
  }
  return false;
}

void Rig::Tap(Node object) {
  const Vec2 point = ui::ScreenPointOf(*object);
  // Fails rather than tap whatever covers the object, and names both.
  if (!CanTap(object)) throw RigFailure("A tap on " + PathOf(object) + " would reach " + PathOf(ui::ObjectAt(point)));
  TapAt(point);
}

void Rig::TapAt(Vec2 point) {
  // Press and release both come before the next frame, so the game gets them together.
  Input::Press(point);
  Input::Release(point);
  Step(2);
}

void Rig::Drag(const std::vector<Vec2>& points, int framesPerLeg) {
  Input::Press(points.front());
  Step();
  for (size_t leg = 1; leg < points.size(); ++leg) {
    for (int frame = 1; frame < framesPerLeg; ++frame) {
      // Passes the points between and ends the leg exactly on its end: with 4 frames per leg it
      // moves to 1/4, 1/2 and 3/4, then to the end. With 1 frame it goes straight there.
      Input::Move(Lerp(points[leg - 1], points[leg], static_cast<float>(frame) / static_cast<float>(framesPerLeg)));
      Step();
    }
    Input::Move(points[leg]);
    Step();
  }
  Input::Release(points.back());
  Step();
}

void Rig::Drag(const std::string& path, Vec2 distance) {
  const Vec2 start = ui::ScreenPointOf(*Find(path));
  // The distance is multiplied by the screen's scale, so a test can use the same one on any screen
  // size.
  Drag({start, start + distance * Screen::Scale()});
}

void Rig::ScrollTo(const std::string& path) {
  const Node target = Find(path);
  const Ref<ui::ScrollView> list = target->GetInParents<ui::ScrollView>();
  const Vec2 middle = ui::ScreenPointOf(list->Object());
  // The pointer has to be over the list before the wheel turns. The target must lie within a
  // scroll view.
  Input::Move(middle);
  for (int turns = 0; !CanTap(target); ++turns) {
    if (turns == 100) throw RigFailure("Scrolling does not reach " + path);
    // Picks the direction anew each turn, so it turns back if it went past the target.
    Input::TurnWheel(ui::ScreenPointOf(*target).y > middle.y ? 1 : -1);
    // Lets the list come to rest before the target's position is read again.
    Wait(1.5);
  }
}

void Rig::PressBack() {
  Input::ReleaseBackKey();
  Step();
}

int Rig::CountLogged(const std::string& text) const {
  return static_cast<int>(
      std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace glimmora
