/*
 * Checks the tweener's progress, its start and arrival events, and the components that turn
 * progress into scale, alpha, position and stretch. The fixture hangs an object with a one-second
 * tweener into the rig's world and records events as short marks in one string and progress values
 * in a list. Most tests start runs, let rig time pass and compare these records. The last two
 * cover looping components and fading arrows, which run without a call to the tweener.
 */
#include <gmock/gmock.h>

#include "framework/tween/Loops.h"
#include "framework/tween/Tweens.h"
#include "framework/tween/UIImageSelfHiderArrow.h"
#include "framework/tween/ZELKTweener.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class Tween : public testing::Test {
 protected:
  Tween() { Renew(); }

  // A new object with a tweener that takes a second.
  void Renew() {
    // The object of an earlier round stays in the world and its handlers still write to the same
    // records, so its run has to be over before the next round starts.
    object = rig.World.Root()->AddChild("Tweened");
    tweener = object->Add<ZELKTweener>();
    tweener->tweenDuration = 1;
    tweener->OnTweenForwardStartFromZero.Add([this] { heard += "0>"; });
    tweener->OnTweenForwardArrivedAtOne.Add([this] { heard += "[1]"; });
    tweener->OnTweenReverseStartFromOne.Add([this] { heard += "<1"; });
    tweener->OnTweenReverseArrivedAtZero.Add([this] { heard += "[0]"; });
    tweener->OnUpdateProgress.Add([this](float progress) { reported.push_back(progress); });
    heard.clear();
    reported.clear();
  }

  Rig rig;
  Node object;
  Ref<ZELKTweener> tweener;
  std::string heard;
  std::vector<float> reported;
};

TEST_F(Tween, ReportsZeroAtOnceAndThenAdvancesByTheFrameTime) {
  tweener->tweenDuration = 0.25f;
  tweener->TweenForward();
  // A frame adds 0.1 / 0.25 = 0.4. The third would reach 1.2 and is cut to 1, and the remaining
  // frames report nothing.
  for (int frame = 0; frame < 5; ++frame) rig.StepFrame(0.1);
  EXPECT_THAT(reported, Pointwise(FloatNear(1e-5f), {0.0f, 0.4f, 0.8f, 1.0f}));
  EXPECT_EQ(heard, "0>[1]");
}

TEST_F(Tween, AnnouncesItsEnds) {
  // f, r: run forward, in reverse; F, R: directly; c: complete; z: no duration; m: force the middle; .: 0.3 s pass.
  const std::map<char, std::function<void()>> actions{
      {'f', [&] { tweener->TweenForward(); }},
      {'r', [&] { tweener->TweenReverse(); }},
      {'F', [&] { tweener->TweenForward(true); }},
      {'R', [&] { tweener->TweenReverse(true); }},
      {'c', [&] { tweener->Complete(); }},
      {'z', [&] { tweener->tweenDuration = 0; }},
      {'.', [&] { rig.Wait(0.3); }},
      {'m', [&] { tweener->ForceStartingProgress(0.5f); }},
  };
  // Script, expected marks, last progress. A run that turns round midway announces no start: f.r
  // turns at 0.3 and gives no <1. Running forward when already at one, as in Ff, repeats the
  // arrival without a start, and r.c ends on zero without announcing it.
  const std::tuple<std::string, std::string, float> cases[]{
      {"r", "<1[0]", 0},     {"f.r", "0>[0]", 0},   {"f..r.f", "0>[1]", 1},   {"f.f", "0>[1]", 1},
      {"Ff", "0>[1][1]", 1}, {"Rr", "<1[0][0]", 0}, {"zfr", "0>[1]<1[0]", 0}, {"f.c", "0>[1]", 1},
      {"r.c", "<1", 0},      {"f.R", "0>[0]", 0},   {"mfrF", "[1]", 1},
  };
  for (const auto& [script, events, end] : cases) {
    Renew();
    for (char action : script) actions.at(action)();
    // Longer than a full run, so a run that a direct jump should have ended, as in f.R, would
    // still show.
    rig.Wait(1.1);
    EXPECT_EQ(heard, events) << script;
    EXPECT_EQ(reported.back(), end) << script;
  }
}

TEST_F(Tween, StartingAnewNeverSpeedsItUp) {
  tweener->TweenForward();
  rig.Wait(0.3);
  tweener->TweenRestart();
  tweener->TweenToStart(false);
  tweener->TweenForward();
  tweener->TweenRestart();
  // Half a second after the last restart gives 0.5. Runs left over from the earlier starts would
  // add their own share and push the progress further.
  rig.Wait(0.5);
  EXPECT_NEAR(reported.back(), 0.5f, 1e-4f);
}

TEST_F(Tween, RunsAgainAfterItsObjectWasSwitchedOffMidRun) {
  for (bool forward : {true, false}) {
    Renew();
    tweener->TweenForward();
    rig.Wait(0.5);
    object->SetActive(false);
    object->SetActive(true);
    forward ? tweener->TweenForward() : tweener->TweenReverse();
    // The half already done has to be kept: 0.6 s suffice for the remaining 0.5 s but not for a
    // whole run.
    rig.Wait(0.6);
    EXPECT_EQ(heard, forward ? "0>[1]" : "0>[0]");
  }
}

TEST_F(Tween, AnArrivalMayStartTheWayBack) {
  tweener->OnTweenForwardArrivedAtOne.Add([this] { tweener->TweenReverse(); });
  tweener->TweenForward();
  rig.Wait(1.5);
  // One second there and half a second back. The turn can fall between two frames, so the value
  // may be off by part of a step.
  EXPECT_NEAR(reported.back(), 0.5f, 0.02f);
  rig.Wait(0.6);
  EXPECT_EQ(heard, "0>[1]<1[0]");
}

TEST_F(Tween, HoldsStillWhileTimeDoes) {
  Time::Scale = 0;
  tweener->TweenForward();
  rig.Wait(2);
  EXPECT_THAT(reported, Each(0));
  // The start is announced although no time passes; an arrival would mean that the run ignored the
  // scale.
  EXPECT_EQ(heard, "0>");
}

TEST_F(Tween, PlacesOvershootAndColoursDoNot) {
  // A curve that is 1.5 everywhere asks for half as much again as the end value. Scale and x
  // follow it, 100 becoming 150, while alpha stays within its range.
  const auto beyond = AnimationCurve::Constant(1.5f);
  const Node child = object->AddChild("Child");
  object->Add<ScaleTween>().Curve = beyond;
  const auto& group = object->Add<ui::CanvasGroup>();
  object->Add<UIGroupAlphaTween>().Curve = beyond;
  auto& slide = object->Add<UIPositionSplitTween>();
  slide.Target = child;
  slide.XCurve = beyond;
  slide.End = {100, 10};

  // An object that is off is posed too.
  object->SetActive(false);
  tweener->TweenToEnd(false);
  EXPECT_EQ(object->LocalScale, Vec3(1.5f));
  EXPECT_EQ(group.Alpha, 0);
  EXPECT_EQ(child->AnchoredPosition, Vec2(150, 10));
  EXPECT_EQ(object->AnchoredPosition, Vec2(0));
}

TEST_F(Tween, AStretchAddedLaterPassesBetweenTheOffsetsGiven) {
  tweener->TweenToStart(false);
  // The tweener has already posed its components once, so a list gathered then must not hide this
  // one.
  auto& stretch = object->Add<UIStretchTween>();
  stretch.SetStartOffset({0, 0}, {0, 0});
  stretch.SetEndOffset({10, 20}, {30, 40});
  tweener->TweenToEnd(false);
  // Top and right count inward from the far edges, so the upper offsets change sign: 40 becomes
  // Top -40 and 30 becomes Right -30.
  EXPECT_EQ(stretch.End, (RectFloat4{.Top = -40, .Bottom = 20, .Left = 10, .Right = -30}));
  EXPECT_THAT((std::array{object->OffsetMin(), object->OffsetMax()}), ElementsAre(Vec2(10, 20), Vec2(30, 40)));
}

TEST_F(Tween, LoopsRepeatByThemselves) {
  object->Add<UILoopScaler>();
  object->Add<UIAutoRotater>().RotationSpeed = 75;
  rig.Wait(0.8);
  EXPECT_NEAR(object->LocalScale.y, 1, 1e-3f);
  // This makes 1.2 s in all, and at 75 degrees a second that is 90 degrees.
  rig.Wait(0.4);
  EXPECT_NEAR(object->LocalScale.y, 1.1f, 1e-3f);
  // A quarter turn clockwise brings the top to the right.
  EXPECT_NEAR((object->LocalRotation * Vec3(0, 1, 0)).x, 1, 1e-3f);
}

TEST_F(Tween, ArrowsFadeNearTheirEnds) {
  const std::array<UIImageSelfHiderArrow*, 2> hiders{&object->Add<UIImageSelfHiderLeftArrow>(),
                                                     &object->Add<UIImageSelfHiderRightArrow>()};
  for (auto* hider : hiders) {
    hider->Reference = object;
    // Each hider gets an image of its own, since both sit on the same object and their alphas
    // differ.
    hider->Arrow = object->Add<ui::Image>();
  }
  // The expected alphas fit gap / 0.2, capped at 1: a left gap of 0.1 gives 0.5, a right gap of 1
  // - 0.95 = 0.05 gives 0.25, and a gap of 0.5 gives 1.
  for (auto [from, to, left, right] : {std::array{0.1f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.95f, 1.0f, 0.25f}}) {
    object->Stretch({from, 0}, {to, 1});
    rig.Step();
    EXPECT_NEAR(hiders[0]->Arrow->Color.a, left, 1e-5f);
    EXPECT_NEAR(hiders[1]->Arrow->Color.a, right, 1e-5f);
  }
}

}  // namespace
}  // namespace glimmora
