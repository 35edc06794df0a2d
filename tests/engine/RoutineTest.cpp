/*
 * Checks when routines resume, stop and finish. The actor's routines append a number to Marks at
 * the points they reach, so its contents show both their order and how far they got. Time passes
 * as the tests step the rig, and a RoutineHandle tells whether a routine is still alive.
 */
#include <gmock/gmock.h>

#include "support/Rig.h"

namespace glimmora {
namespace {

class Actor : public Component {
 public:
  std::vector<int> Marks;

  Routine Mark(int mark) {
    Marks.push_back(mark);
    co_return;
  }
  Routine MarkAfter(glimmora::Wait wait, int mark) {
    co_await wait;
    // The mark is made by a second routine, so awaiting one routine from another is covered as
    // well.
    co_await Mark(mark);
  }
  Routine Interrupt(std::function<void()> interruption) {
    co_await NextFrame();
    // This runs while the routine itself is executing, so 1 is still marked after a stop; 2 needs
    // the routine to survive its next wait.
    interruption();
    Marks.push_back(1);
    co_await NextFrame();
    Marks.push_back(2);
  }
  Routine Await(Routine inner) {
    co_await inner;
    Marks.push_back(3);
  }
};

Actor& NewActor(Rig& rig) { return rig.World.Root()->AddChild("actor")->Add<Actor>(); }

TEST(Routine, WaitsForItsOwnKindOfTime) {
  Rig rig;
  Actor& actor = NewActor(rig);
  // The routines start in the reverse of the order expected in Marks, so that order cannot come
  // from the order of starting. Mark(0) has no wait and comes first although it is started last.
  actor.StartRoutine(actor.MarkAfter(Seconds(0.5f), 4));
  actor.StartRoutine(actor.MarkAfter(RealSeconds(0.5f), 3));
  actor.StartRoutine(actor.MarkAfter(EndOfFrame(), 2));
  actor.StartRoutine(actor.MarkAfter(NextFrame(), 1));
  actor.StartRoutine(actor.Mark(0));
  Time::Scale = 0;
  rig.Step(30);
  EXPECT_EQ(actor.Marks, (std::vector{0, 1, 2, 3}));

  Time::Scale = 1;
  // Half a second of game time is 30 steps: after 29 the mark is still missing, and one more
  // brings it.
  rig.Step(29);
  EXPECT_EQ(actor.Marks.back(), 3);
  rig.Step();
  EXPECT_EQ(actor.Marks.back(), 4);
}

TEST(Routine, StopsFromInsideItselfAtItsNextWait) {
  Rig rig;
  RoutineHandle handle;
  // The second case switches the actor back on at once, which must not revive the routine.
  const std::function<void(Actor&)> interruptions[] = {
      [](Actor& actor) { actor.SetActive(false); },
      [](Actor& actor) { actor.SetActive(false), actor.SetActive(true); },
      [](Actor& actor) { actor.StopAllRoutines(); },
      [&](Actor&) { handle.Stop(); },
  };
  for (const auto& interruption : interruptions) {
    Actor& actor = NewActor(rig);
    // The interrupted routine is awaited by an outer one, so the stop has to end both: neither 2
    // nor 3 may appear.
    handle = actor.StartRoutine(actor.Await(actor.Interrupt([&] { interruption(actor); })));
    EXPECT_TRUE(handle.IsRunning());
    rig.Step(5);
    EXPECT_EQ(actor.Marks, std::vector{1});
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST(Routine, MayDestroyItsOwnObject) {
  Rig rig;
  // A Ref is held instead of a plain reference because the actor is gone by the time it is
  // checked.
  const Ref<Actor> actor = NewActor(rig);
  const RoutineHandle handle = actor->StartRoutine(actor->Await(actor->Interrupt([&] { actor->Object().Destroy(); })));
  rig.Step(3);
  EXPECT_FALSE(actor);
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, DoesNotStartOnAnInactiveObject) {
  Rig rig;
  Actor& actor = NewActor(rig);
  actor.SetActive(false);
  EXPECT_FALSE(actor.StartRoutine(actor.Mark(1)).IsRunning());
  // A refused routine is not kept for later, so switching the actor on again leaves Marks empty.
  actor.SetActive(true);
  rig.Step();
  EXPECT_THAT(actor.Marks, testing::IsEmpty());
}

TEST(Routine, OverStepsAtOnceEndsOnOneAndFinishesAFrameLater) {
  Rig rig;
  // This frame makes the time step 0.1 before the routine starts, so its immediate first call gets
  // 0.1 / 0.25 = 0.4. The next two frames give 0.8 and then 1.2, which is held to 1.
  rig.StepFrame(0.1);
  std::vector<float> steps;
  const auto handle = NewActor(rig).StartRoutine(Over(0.25f, [&](float t) { steps.push_back(t); }));
  rig.StepFrame(0.1);
  rig.StepFrame(0.1);
  EXPECT_EQ(steps, (std::vector{0.4f, 0.8f, 1.0f}));
  EXPECT_TRUE(handle.IsRunning());
  rig.Step();
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace glimmora
