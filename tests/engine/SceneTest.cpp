/*
 * Pins down the life of nodes and components: the order of hooks, deferred destruction, stale
 * references, frame timing, scene loading, event subscriptions and the commits of the store. Spies
 * write their hooks to one shared list, which tests empty with TakeCalls so that the next check
 * sees what came after it. Starts and destruction take effect during a step, so the rig is stepped
 * between such an action and the check on it.
 */
#include <gmock/gmock.h>

#include "support/Rig.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The list is global, so entries stay from one test to the next until they are taken.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Spy : public Component {
 public:
  std::function<void()> WhenStarted;

  void Note(const std::string& hook) { calls.push_back(Object().Name + " " + hook); }
  void Hear() { Note("heard"); }

 private:
  void Wake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override {
    Note("start");
    if (WhenStarted) WhenStarted();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class Ticker : public Component {
 public:
  int Frames = 0, Steps = 0;

 private:
  void Update() override { ++Frames; }
  void FixedUpdate() override { ++Steps; }
};

void BuildPair(Node parent) {
  parent->Add<Spy>();
  parent->AddChild("child")->Add<Spy>();
  // The name is set after both spies are added, yet the expected entries say "parent wake". Hooks
  // therefore have to wait until the builder has returned.
  parent->Name = "parent";
}

TEST(Scene, HooksRunInOrderParentsFirst) {
  Rig rig;
  const Node parent = rig.World.Root()->Instantiate(BuildPair);
  // Both wakes come before the first enable, and the starts wait for a step.
  EXPECT_THAT(TakeCalls(), ElementsAre("parent wake", "child wake", "parent enable", "child enable"));
  rig.Step(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("parent start", "child start"));

  // Hiding and showing repeats disable and enable but brings no second wake or start.
  parent->SetActive(false);
  parent->SetActive(true);
  rig.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("parent disable", "child disable", "parent enable", "child enable"));

  parent->Destroy();
  // Destroy has only marked the object so far; its hooks run in the next step.
  EXPECT_THAT(calls, IsEmpty());
  rig.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("parent disable", "child disable", "parent destroy", "child destroy"));
}

TEST(Scene, AChildStartsEvenIfItsParentHidesItselfAtStart) {
  Rig rig;
  rig.Build([](Node parent) {
    BuildPair(parent);
    // The parent's start hides the whole branch before the child has had its turn to start.
    parent->Get<Spy>()->WhenStarted = [parent] { parent->SetActive(false); };
  });
  EXPECT_THAT(TakeCalls(), testing::Contains("child start"));
}

TEST(Scene, AStaleRefStaysEmptyWhenItsSlotIsUsedAgain) {
  Rig rig;
  const Node old = rig.World.Root()->AddChild("old");
  // The delay is 0.5 seconds: the reference still holds after 0.4 and is empty after 0.6.
  old->Destroy(0.5f);
  rig.Wait(0.4);
  EXPECT_TRUE(old);
  rig.Wait(0.2);
  const Node fresh = rig.World.Root()->AddChild("fresh");
  // The rest proves something only if the new node took over the same index, hence the assertion.
  ASSERT_EQ(fresh.GetId().Index, old.GetId().Index);
  EXPECT_FALSE(old);
  EXPECT_THROW(old->SetActive(true), std::logic_error);
}

TEST(Scene, FrameTimeIsCappedAndStoppedTimeTakesNoFixedSteps) {
  Rig rig;
  auto& ticker = rig.World.Root()->Add<Ticker>();
  // Five seconds are cut to 0.1, and the five fixed steps that follow from it make one step 0.02
  // seconds long.
  rig.StepFrame(5);
  EXPECT_EQ(Time::Delta(), 0.1f);
  EXPECT_EQ(ticker.Steps, 5);

  Time::Scale = 0;
  rig.Step(10);
  // One long frame and ten with time stopped make 11 updates, while the fixed steps stay at 5.
  EXPECT_EQ(ticker.Frames, 11);
  EXPECT_EQ(ticker.Steps, 5);
}

TEST(Scene, ABackgroundLoadWaitsForActivationAndSparesPersistentObjects) {
  Rig rig;
  float prepared = 0;
  rig.World.AddScene("First", {[](Node scene) {
                       scene->AddChild("Gone");
                       // The kept node sits under a group that is not kept, so it has to outlive
                       // its own parent.
                       scene->AddChild("Group")->AddChild("Kept")->KeepAcrossScenes();
                     }});
  // Each call reports another quarter, so the preparation is complete at the fourth.
  rig.World.AddScene("Second", {[](Node) {}, [&] { return prepared += 0.25f; }});
  rig.World.LoadScene("First");
  rig.Step();

  const auto load = rig.World.LoadSceneInBackground("Second");
  rig.Step(3);
  EXPECT_LT(load->Progress, 0.9f);
  rig.Step(10);
  // Progress halts at 0.9 until activation is allowed, and the first scene stays on show
  // meanwhile.
  EXPECT_EQ(load->Progress, 0.9f);
  EXPECT_TRUE(rig.IsShown("Gone"));

  load->AllowActivation = true;
  rig.Step();
  EXPECT_TRUE(rig.IsShown("Second"));
  EXPECT_TRUE(rig.IsShown("Kept"));
  EXPECT_FALSE(rig.IsShown("Gone"));
}

TEST(Event, ListenersMayChangeDuringARaise) {
  Rig rig;
  auto& removed = rig.World.Root()->AddChild("removed")->Add<Spy>();
  auto& added = rig.World.Root()->AddChild("added")->Add<Spy>();
  Event<int> event;
  event.Add([&] {
    // The removed listener must not be heard in the raise that is under way, and the added one has
    // to wait for the next. The second raise makes both changes again, and the added spy is still
    // heard once.
    event.Remove(&removed, &Spy::Hear);
    event.Add(&added, &Spy::Hear);
  });
  event.Add(&removed, &Spy::Hear);
  // Drops what the spies noted while they were being added.
  TakeCalls();

  event(1);
  EXPECT_THAT(calls, IsEmpty());
  event(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("added heard"));
}

TEST(Event, ASubscriptionEndsWithItsOwner) {
  Rig rig;
  auto& spy = rig.World.Root()->AddChild("spy")->Add<Spy>();
  Event<> event;
  // The spy is given as the owner, so the listener must go with it; a later call would fail the
  // test.
  event.Add(&spy, [] { FAIL(); });
  spy.DestroyComponent();
  rig.Step();
  EXPECT_FALSE(event.HasListeners());
  event();
}

TEST(Store, TheWritesOfOneFrameAreOneCommit) {
  Rig rig;
  rig.Store.SetInt("price", -5);
  // A flush in the middle of a frame must not split its writes, so one commit holds both.
  rig.Store.Flush();
  rig.Store.SetString("goods", "cat");
  rig.Step(3);
  ASSERT_EQ(rig.Store.Commits.size(), 1u);
  EXPECT_EQ(rig.Store.Commits[0].size(), 2u);
}

}  // namespace
}  // namespace glimmora
