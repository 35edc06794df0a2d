/*
 * Plays random input into a running game, from a seed that makes the choices repeatable. Act takes
 * moves from a queue, and when that is empty Plan fills it with a whole gesture and a rest after
 * it. Gestures aim at controls found on the screen, at points anywhere, or at the battle's board.
 * Apart from the queue, Disturb now and then changes the device, the clock, the typed text or the
 * ads.
 */
#include "support/Monkey.h"

#include "battle/Grid.h"
#include "engine/render/Screen.h"
#include "engine/services/Input.h"
#include "engine/ui/Pointer.h"
#include "framework/ads/RewardedAdController.h"
#include "game/common/BlackBoard.h"
#include "support/Bot.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

const Vec2 Screens[] = {{480, 960},   {1440, 2880}, {1080, 2400}, {1080, 1920},
                        {1536, 2048}, {1920, 1080}, {333, 1001},  {120, 240}};
// The negative jumps set the clock back, so the game also sees time run the wrong way.
constexpr TimeSpan ClockJumps[] = {2s, 11min, 5h, 24h, 24h * 400, -2s, -11min, -24h};
constexpr const char* Typings[] = {"5", "14", "235958", "999999999999", "-1", "가", "\b\b\b\b\b\b", "\n"};

const auto& OneOf(RandomGenerator& random, const auto& values) { return values[random.Range(0, std::ssize(values))]; }

// The name joins those of two ancestors and the control itself, and is the key under which aims
// are counted. Controls with the same three names share a count.
struct Target {
  Vec2 Point;
  std::string Name;
};

// The controls whose middle a tap would reach.
std::vector<Target> ReachableControls() {
  std::vector<Target> targets;
  std::vector<Rect> above;
  const std::vector<VisibleItem> items = CollectVisuals(false);
  // Goes from the last visual to the first, so whatever is in the list of those above has been met
  // already and lies over the current one.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const Rect area = item->State.ScreenBounds().Intersection(item->State.Clip);
    if (area.IsEmpty()) continue;
    const auto covers = [&](const Rect& other) { return other.Contains(area.Center()); };
    const SceneObject& object = item->Source->Object();
    if (dynamic_cast<ui::Control*>(item->Source) && std::ranges::none_of(above, covers))
      targets.push_back({area.Center(), object.Parent()->Parent()->Name + object.Parent()->Name + object.Name});
    // Visuals that are no controls go in as well, since they too can cover what lies below.
    above.push_back(area);
  }
  return targets;
}

}  // namespace

// Makes moves until one does not share its frame with the next. A press that shares its frame is
// followed by the release at once; otherwise the release waits for the next call. An empty move
// from PlanRest uses up one frame.
void Monkey::Act() {
  if (moves.empty()) Plan();
  for (bool goesOn = true; goesOn && !moves.empty(); moves.pop_front()) {
    Make(moves.front());
    goesOn = moves.front().SharesFrameWithNext;
  }
  if (Chance(0.002f)) Disturb();
}

void Monkey::Lift() {
  moves.clear();
  Input::Cancel();
}

double Monkey::FrameSeconds() {
  // The upper bound is exclusive, so a spell of uneven frames lasts 1 to 299 frames. A new spell
  // may begin within an old one and replaces its count.
  if (Chance(0.001f)) unevenFrames = Range(1, 300);
  if (unevenFrames == 0) return Rig::FrameSeconds;
  --unevenFrames;
  constexpr double Lengths[] = {0, 0.001, 0.007, 0.02, 0.033, 0.05, 0.1, 0.4};
  return OneOf(random, Lengths);
}

void Monkey::ChangeScreen() {
  FakeDevice& device = game.Device;
  device.Size = OneOf(random, Screens);
  // An inset is a share of the new height: 48 at the top for a height of 960.
  device.TopInset = Chance(0.3f) ? device.Size.y * 0.05f : 0;
  device.BottomInset = Chance(0.2f) ? device.Size.y * 0.03f : 0;
}

void Monkey::Plan() {
  // The roll is 0 to 99, so the bounds below read as percentages: 62 in 100 are single taps, 10
  // double taps, 6 taps at any point, 12 drags, 5 wheel turns and 5 the back key. In a battle that
  // is not paused, 60 in 100 plans are scribbles before the roll counts.
  const int roll = Range(0, 100);
  if (BlackBoard::IsPlaying && !BlackBoard::IsPaused && Chance(0.6f)) {
    PlanScribble();
  } else if (roll < 62) {
    PlanTap(AnyControl());
  } else if (roll < 72) {
    const Vec2 point = AnyControl();
    PlanTap(point);
    PlanRest(Range(0, 6));
    PlanTap(Chance(0.6f) ? point : AnyControl());
  } else if (roll < 78) {
    PlanTap(Anywhere());
  } else if (roll < 90) {
    const Vec2 direction = Chance(0.3f) ? Vec2(1, 0.1f) : Vec2(0.1f, 1);
    const Vec2 leg = direction * random.Range(-300.0f, 300.0f) * Screen::Scale();
    const Vec2 from = Chance(0.5f) ? AnyControl() : Anywhere();
    PlanDrag(from, leg, Range(1, 12));
  } else if (roll < 95) {
    // The wheel has no kind of move, so it turns right away instead of through the queue.
    Input::Move(Anywhere());
    Input::TurnWheel(random.Range(-12.0f, 12.0f));
  } else {
    moves.push_back({Move::Back});
  }
  // Now and then it sits through a whole ad.
  PlanRest(Chance(game.IsShown("AdCanvas/PlaceholderAd") ? 0.5f : 0.01f) ? 200
           : Chance(0.3f)                                                ? Range(0, 3)
                                                                         : Range(3, 40));
}

void Monkey::PlanTap(Vec2 point) {
  moves.push_back({Move::Press, point, Chance(0.5f)});
  // The world moves on under the finger.
  if (Chance(0.04f)) moves.push_back({Move::Back});
  if (Chance(0.1f)) PlanRest(Range(1, 40));
  moves.push_back({Chance(0.03f) ? Move::Cancel : Move::Release, point});
  // Goes in just before the release and shares its frame, so back and release reach the game
  // together.
  if (Chance(0.03f)) moves.insert(moves.end() - 1, {Move::Back, {}, true});
}

void Monkey::PlanDrag(Vec2 from, Vec2 leg, int legs) {
  moves.push_back({Move::Press, from});
  // The point advances with each leg, and the release below uses the last one. From (100, 100)
  // with a leg of (0, 50), three legs pass y 150, 200 and 250, and the finger lifts at 250. A back
  // key in place of a drag still advances it.
  for (int i = 0; i < legs; ++i) moves.push_back({Chance(0.01f) ? Move::Back : Move::Drag, from += leg});
  moves.push_back({Chance(0.15f) ? Move::Cancel : Move::Release, from});
}

// Over the board: a real link, or none, and then astray.
void Monkey::PlanScribble() {
  std::vector<GridPoint> points;
  if (BlackBoard::AllowPuzzleLinkInput() && Chance(0.6f)) {
    for (Ref<PuzzleBase> puzzle : Bot::ChooseMove()) points.push_back(puzzle->Point());
  }
  // Without a link to follow, it starts at a random cell. The steps added after it go at most one
  // cell each way and may leave the board.
  if (points.empty()) points.push_back({Range(0, ColumnCount), Range(0, BoardRowCount)});
  while (Chance(0.7f)) points.push_back(points.back() + GridPoint{Range(-1, 2), Range(-1, 2)});

  moves.push_back({Move::Press, Bot::ScreenPointOf(points.front())});
  for (GridPoint point : points) {
    // Some drags share a frame, so the finger can cross several cells between two frames.
    moves.push_back({Move::Drag, Bot::ScreenPointOf(point), Chance(0.3f)});
    if (Chance(0.01f)) moves.push_back({Move::Back});
  }
  moves.push_back({Chance(0.15f) ? Move::Cancel : Move::Release, Bot::ScreenPointOf(points.back())});
}

void Monkey::Disturb() {
  auto& ads = game.The<RewardedAdController>();
  switch (Range(0, 5)) {
    case 0: return ChangeScreen();
    case 1: game.Clock.Now += OneOf(random, ClockJumps); return;
    case 2: return Input::Type(OneOf(random, Typings));
    // Moves the first entry to the end, which needs an order that is not empty.
    case 3: std::ranges::rotate(ads.Order, ads.Order.begin() + 1); return;
    // While it serves another kind, no video is ready.
    default: ads.adType = Chance(0.25f) ? EAdType::Banner : EAdType::RewardedVideo;
  }
}

void Monkey::Make(const Move& move) {
  switch (move.Kind) {
    case Move::None: return;
    case Move::Press: return Input::Press(move.Point);
    case Move::Drag: return Input::Move(move.Point);
    case Move::Release: return Input::Release(move.Point);
    case Move::Cancel: return Input::Cancel();
    case Move::Back: return Input::ReleaseBackKey();
  }
}

Vec2 Monkey::Anywhere() { return Screen::Size() * Vec2{random.Value(), random.Value()}; }

// The less tried of two, so that what is seldom on show gets its turn.
Vec2 Monkey::AnyControl() {
  const std::vector<Target> targets = ReachableControls();
  if (targets.empty()) return Anywhere();
  const Target &one = OneOf(random, targets), &other = OneOf(random, targets);
  // A name not seen before counts as 0, so it wins against one aimed at 7 times. On a tie the
  // first is taken, and both draws may be the same control.
  const Target& target = timesAimedAt[one.Name] <= timesAimedAt[other.Name] ? one : other;
  ++timesAimedAt[target.Name];
  return target.Point;
}

}  // namespace glimmora
