/*
 * Builds small scenes in a Rig and checks trigger contacts, forces on bodies and raycasts against
 * them. The fixture hangs round colliders and a two-by-two detecting box under the scene root, and
 * the sensor beside the box counts what enters it. The contact tests place their objects first,
 * step the rig, and then read the counts.
 */
#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

class Sensor : public Component {
 public:
  int Contacts = 0;
  bool DestroysWhatItMeets = false;

 private:
  void OnTriggerEnter(Collider& other) override {
    ++Contacts;
    if (DestroysWhatItMeets) other.Object().Destroy();
  }
};

class PhysicsTest : public testing::Test {
 protected:
  Collider& Ball(Vec2 position, const std::string& layer = "Ball") {
    auto& ball = rig.World.Root()->AddChild("ball")->Add<Collider>();
    ball.Layer = layer;
    ball.Radius = 0.5f;
    ball.Object().AnchoredPosition = position;
    return ball;
  }

  Sensor& BoxSensor() {
    auto& box = rig.World.Root()->AddChild("box")->Add<Collider>();
    // This matches the default layer of Ball(), so a ball made with another layer lies inside the
    // box without being counted.
    box.Detects = "Ball";
    box.Size = {2, 2};
    return box.Object().Add<Sensor>();
  }

  Rig rig;
};

TEST_F(PhysicsTest, AContactIsReportedOnceAndAgainWhenEitherSideIsEnabledAnew) {
  Sensor& sensor = BoxSensor();
  Collider& ball = Ball({1, 0});
  Ball({0, 0}, "Other");
  rig.Step(10);
  EXPECT_EQ(sensor.Contacts, 1);

  // No step runs between off and on, yet each side must bring one new contact: 1 + 2 = 3.
  for (Collider* side : {&ball, sensor.Object().Get<Collider>()}) {
    side->SetEnabled(false);
    side->SetEnabled(true);
    rig.Step(10);
  }
  EXPECT_EQ(sensor.Contacts, 3);
}

TEST_F(PhysicsTest, ShapesAreRoundAtCornersAndFollowWorldScale) {
  Sensor& sensor = BoxSensor();
  // The box's corner is at (1, 1), so the ball's centre is 0.4 past it on both axes, about 0.57
  // away and beyond the radius of 0.5. At scale 1.2 the gap shrinks to 0.2 on both axes, about
  // 0.28, which touches.
  Ball({1.4f, 1.4f});
  rig.Step(2);
  EXPECT_EQ(sensor.Contacts, 0);
  sensor.Object().LocalScale = Vec3(1.2f);
  rig.Step(2);
  EXPECT_EQ(sensor.Contacts, 1);
}

TEST_F(PhysicsTest, WhatWaitsForDestructionMakesNoContact) {
  Sensor &first = BoxSensor(), &second = BoxSensor();
  first.DestroysWhatItMeets = true;
  Ball({0, 0});
  // One frame of 0.1 seconds holds several fixed steps, and the second sensor must stay at zero
  // through them.
  rig.StepFrame(0.1);
  EXPECT_EQ(first.Contacts, 1);
  EXPECT_EQ(second.Contacts, 0);
}

TEST_F(PhysicsTest, ForcesDoNotPileUpWhileTimeStandsStill) {
  auto& body = Ball({0, 0}).Object().Add<Body>();
  body.AddImpulse({0, 10});
  Time::Scale = 0;
  // A hundred forces are added while no fixed step uses them up. If they were kept, the body would
  // end far above the 10 units that the impulse alone gives it in one second.
  for (int frame = 0; frame < 100; ++frame) {
    rig.Step();
    body.AddForce({0, 50});
  }
  Time::Scale = 1;
  rig.Wait(1);
  EXPECT_NEAR(body.Object().Position().y, 10, 0.01);
}

TEST_F(PhysicsTest, ARayGoesThroughTheCamerasViewport) {
  auto& camera = rig.World.Root()->AddChild("camera")->Add<Camera>();
  // The viewport takes half of the screen's height, so the screen point has to be mapped through
  // it before the ray is cast.
  camera.Viewport = {{0, 0}, {1, 0.5f}};
  Collider& ball = Ball({0, 7.2f});
  EXPECT_EQ(Physics::Raycast(camera, {240, 360}, "Ball"), &ball);
  EXPECT_FALSE(Physics::Raycast(camera, {240, 360}, "Other"));
  EXPECT_FALSE(Physics::Raycast(camera, {240, 720}, "Ball"));
}

}  // namespace
}  // namespace glimmora
