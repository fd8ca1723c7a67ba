// Rigid bodies: gravity, kinematic following and switching, drag, the angular cap,
// force modes, teleports and explosions, on real Bullet worlds.
#include <gtest/gtest.h>

#include "engine/core/content_error.h"
#include "engine/core/scene_manager.h"
#include "physics_test_support.h"

using namespace physics_test;

namespace {

// PhysicsFixture supplies the world, the object helpers and `steps`, which advances 0.01 s per
// step. The expected values below follow from a default box being a unit cube of 1 kg.
class BodiesTest : public ::testing::Test, public PhysicsFixture {};

TEST_F(BodiesTest, DynamicBodyFallsUnderGravityUnlessGravityIsOff) {
  SceneObject& falling = box("Falling", {0, 10, 0});
  SceneObject& floating = box("Floating", {5, 10, 0});
  floating.getComponent<Rigidbody>()->setUseGravity(false);
  steps(100);  // one second
  EXPECT_NEAR(falling.getComponent<Rigidbody>()->velocity().y, -9.81f, 0.1f);
  // The tolerance leaves room for stepwise integration: updating velocity before position falls
  // 9.81 * 0.01 * 0.01 * 5050 = 4.954 m in 100 steps, against 4.905 m by the formula.
  EXPECT_NEAR(falling.transform().position().y, 10 - 0.5f * 9.81f, 0.1f);
  EXPECT_NEAR(floating.transform().position().y, 10, 1e-4f);
}

TEST_F(BodiesTest, KinematicBodyFollowsItsPlacementAndPushesDynamicBodies) {
  ground();
  SceneObject& pusher = box("Pusher", {-3, 0.5f, 0}, {1, 1, 1}, 1000);
  Rigidbody& rb = *pusher.getComponent<Rigidbody>();
  rb.setIsKinematic(true);
  SceneObject& crate = box("Crate", {0, 0.5f, 0});
  // The faces start 2 m apart (x = -2.5 and -0.5), so at 0.02 m per step contact comes after about
  // 100 steps and the rest of the loop pushes the crate.
  for (int i = 0; i < 200; ++i) {
    pusher.transform().setPosition({-3 + 0.02f * static_cast<float>(i), 0.5f, 0});  // 2 m/s
    steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, -3 + 0.02f * 199, 1e-4f);  // exactly where it was put
  EXPECT_NEAR(rb.velocity().x, 2.0f, 0.05f);                               // velocity from the motion
  EXPECT_GT(crate.transform().position().x, 0.3f);                         // pushed
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-4f);               // no gravity on kinematic bodies
}

TEST_F(BodiesTest, KinematicSwitchWorksBothWaysManyTimes) {
  SceneObject& o = box("Body", {0, 10, 0});
  Rigidbody& rb = *o.getComponent<Rigidbody>();
  for (int round = 0; round < 3; ++round) {
    rb.setIsKinematic(true);
    // Read again each round, since the body has dropped in the round before and must be held at
    // its new height.
    const float held = o.transform().position().y;
    steps(20);
    EXPECT_FLOAT_EQ(o.transform().position().y, held) << "round " << round;
    rb.setIsKinematic(false);
    steps(20);
    // Even starting from rest, 0.2 s of falling covers about 0.5 * 9.81 * 0.04 = 0.196 m, well
    // past the 0.1 m asked for.
    EXPECT_LT(o.transform().position().y, held - 0.1f) << "round " << round;
  }
}

TEST_F(BodiesTest, DragIsAPerSecondCoefficient) {
  SceneObject& o = box("Body", {0, 0, 0});
  Rigidbody& rb = *o.getComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setDrag(5);
  rb.setVelocity({10, 0, 0});
  // This leaves about 0.076 m/s. Continuous decay, 10 * e^-5, would leave 0.067, so the 0.001
  // tolerance tells the two drag formulas apart.
  steps(100);
  // v *= 1 / (1 + 5 * 0.01) each of 100 steps.
  EXPECT_NEAR(rb.velocity().x, 10 * std::pow(1 / 1.05f, 100.0f), 1e-3f);
}

TEST_F(BodiesTest, AngularSpeedIsCapped) {
  SceneObject& o = box("Spinner", {0, 0, 0});
  Rigidbody& rb = *o.getComponent<Rigidbody>();
  rb.setUseGravity(false);
  // Without drag, only the cap can slow the spin, in both readings.
  rb.setAngularDrag(0);
  rb.setMaxAngularVelocity(100);
  // With an inertia of 1/6 this impulse asks for 6 million rad/s, so the result shows the cap and
  // not the torque.
  rb.addTorque({0, 1e6f, 0}, ForceMode::Impulse);
  steps(2);
  EXPECT_NEAR(rb.angularVelocity().length(), 100, 0.5f);
  // Lowering the cap must also slow a body that already spins faster, by the next step.
  rb.setMaxAngularVelocity(3);
  steps(1);
  EXPECT_NEAR(rb.angularVelocity().length(), 3, 0.01f);
}

TEST_F(BodiesTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float expectedVelocity;  // after one step of pushing (10 along x) on a 2 kg body
  } cases[] = {
      {ForceMode::Force, 10.0f / 2 * 0.01f},
      {ForceMode::Acceleration, 10.0f * 0.01f},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10.0f},
  };
  // Force and Impulse divide by the 2 kg mass, while Force and Acceleration also scale with the
  // 0.01 s step. The four modes therefore give 0.05, 0.1, 5 and 10 m/s, and no mix-up between them
  // can pass.
  for (const Case& c : cases) {
    SceneObject& o = box("Body", {0, 0, 0}, {1, 1, 1}, 2);
    Rigidbody& rb = *o.getComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setAngularDrag(0);
    steps(1);
    rb.addForce({10, 0, 0}, c.mode);
    steps(1);
    EXPECT_NEAR(rb.velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
    // Every case places its box at the origin, so a leftover one would overlap the next and
    // disturb its velocity.
    world.destroy(o);
  }
}

TEST_F(BodiesTest, ForceAtAPointAlsoTurnsTheBody) {
  SceneObject& o = box("Body", {0, 0, 0});
  Rigidbody& rb = *o.getComponent<Rigidbody>();
  rb.setUseGravity(false);
  steps(1);
  rb.addForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);  // push +z at the right edge
  // Read without a step in between: an impulse has to show in the velocities at once. The spin
  // checked next is -0.5 * 6 = -3 rad/s.
  EXPECT_NEAR(rb.velocity().z, 1, 1e-4f);
  EXPECT_NEAR(rb.angularVelocity().y, -0.5f / (1.0f / 6), 1e-3f);  // r x F = (0, -0.5, 0); I = m/6
}

TEST_F(BodiesTest, WritingThePlacementTeleportsADynamicBody) {
  SceneObject& o = box("Body", {0, 10, 0});
  steps(10);
  o.transform().setPosition({5, 20, 0});
  steps(1);
  EXPECT_NEAR(o.transform().position().x, 5, 1e-3f);
  EXPECT_NEAR(o.transform().position().y, 20, 0.05f);
  // Ten steps of falling gave about -0.98 m/s before the move. Had the teleport reset the
  // velocity, the single step since would have given only about -0.1.
  EXPECT_LT(o.getComponent<Rigidbody>()->velocity().y, -0.5f);  // keeps its velocity
}

TEST_F(BodiesTest, ExplosionPushesAwayWithLinearFalloffAndNothingOutsideTheRadius) {
  SceneObject& near = box("Near", {1, 0, 0});
  SceneObject& far = box("Far", {3, 0, 0});
  SceneObject& outside = box("Outside", {0, 0, 6});
  for (SceneObject* o : {&near, &far, &outside}) o->getComponent<Rigidbody>()->setUseGravity(false);
  steps(1);
  for (SceneObject* o : {&near, &far, &outside})
    o->getComponent<Rigidbody>()->addExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::Impulse);
  // Distance is measured to the centre of the body, not its nearest face: 1 m of a 4 m radius
  // leaves 7.5, and 3 m leaves 2.5.
  EXPECT_NEAR(near.getComponent<Rigidbody>()->velocity().x, 10 * (1 - 1 / 4.0f), 1e-3f);
  EXPECT_NEAR(far.getComponent<Rigidbody>()->velocity().x, 10 * (1 - 3 / 4.0f), 1e-3f);
  // At 6 m the box is beyond the radius, and with gravity off nothing else moves it, so exact zero
  // can be required.
  EXPECT_EQ(outside.getComponent<Rigidbody>()->velocity(), Vector3{});
  // The upwards modifier lowers the source: the push gains an upward part.
  SceneObject& lifted = box("Lifted", {2, 0, 0});
  lifted.getComponent<Rigidbody>()->setUseGravity(false);
  steps(1);
  // With the modifier at 2 the source acts from (0, -2, 0), so the box at (2, 0, 0) is pushed
  // upwards as much as sideways.
  lifted.getComponent<Rigidbody>()->addExplosionForce(10, {0, 0, 0}, 4, 2, ForceMode::Impulse);
  EXPECT_GT(lifted.getComponent<Rigidbody>()->velocity().y, 1);
}

TEST_F(BodiesTest, CollidersOnChildObjectsMakeOneCompoundBody) {
  ground();
  SceneObject& root = world.createObject("Table");
  root.transform().setPosition({0, 3, 0});
  // The Rigidbody is added before any collider exists, so the body has to take in the legs as they
  // are attached later.
  root.addComponent<Rigidbody>().setMass(4);
  for (float x : {-1.0f, 1.0f}) {
    SceneObject& leg = world.createObject("Leg", &root);
    leg.transform().setLocalPosition({x, 0, 0});
    leg.addComponent<BoxCollider>().setSize({0.2f, 1, 0.2f});
  }
  steps(300);
  // The legs are 1 m tall and centred at the root's height, so standing on the ground puts the
  // root at 0.5.
  EXPECT_NEAR(root.transform().position().y, 0.5f, 0.03f);  // stands on both legs
  EXPECT_LT(angle(root.transform().rotation(), Quaternion{}), 2.0f);
  for (auto* c : root.getComponentsInChildren<BoxCollider>()) EXPECT_EQ(c->attachedRigidbody(), root.getComponent<Rigidbody>());
  // Bounds are in world space and cover this one leg, not the whole compound: the first leg was
  // placed at x = -1.
  Bounds b = root.getComponentsInChildren<BoxCollider>()[0]->bounds();
  EXPECT_NEAR(b.center.x, -1, 0.05f);
  EXPECT_NEAR(b.size().y, 1, 0.05f);
}

TEST_F(BodiesTest, DrivenBodiesDoNotSleepButIdleOnesDo) {
  ground();
  SceneObject& idle = box("Idle", {0, 0.5f, 0});
  steps(300);
  EXPECT_TRUE(idle.getComponent<Rigidbody>()->isSleeping());
  idle.getComponent<Rigidbody>()->addForce({0, 0, 50}, ForceMode::Impulse);
  // Checked with no step after the push, so the force itself must wake the body.
  EXPECT_FALSE(idle.getComponent<Rigidbody>()->isSleeping());
}

}  // namespace

namespace {

TEST_F(BodiesTest, NonsenseShapeSizesAndMassesAreRefusedNamingTheField) {
  // Each pair holds a component and a fragment its error must contain. The mass 3e38 still fits in
  // a float, so it is the upper limit that refuses it, not an overflow to infinity.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "BoxCollider", "size": [1, -2, 1]})", "component 'BoxCollider', field 'size': a box size must be more than 0"},
      {R"({"type": "BoxCollider", "size": [1, 0, 1]})", "field 'size': a box size must be more than 0"},
      {R"({"type": "SphereCollider", "radius": 0})", "field 'radius': a radius must be more than 0"},
      {R"({"type": "CapsuleCollider", "radius": -0.5})", "component 'CapsuleCollider', field 'radius'"},
      {R"({"type": "CapsuleCollider", "height": -1})", "field 'height': a height must be from 0"},
      {R"({"type": "Rigidbody", "mass": 0})", "component 'Rigidbody', field 'mass': a mass must be more than 0"},
      {R"({"type": "Rigidbody", "mass": -3})", "field 'mass'"},
      {R"({"type": "Rigidbody", "mass": 3e38})", "field 'mass': a mass must be more than 0 and at most 1000000"},
  };
  for (const auto& [component, message] : cases) {
    const engine::Json object = {{"name", "Crate"}, {"components", engine::Json::array({engine::Json::parse(component)})}};
    try {
      world.scenes().checkObject("Scenes/Yard.json", object);
      // Reached only when nothing was thrown. ADD_FAILURE is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << component << ": accepted";
    } catch (const engine::ContentError& ex) {
      // `rfind` with position 0 can match only at the start, so this checks that the message
      // begins with the file and object name.
      EXPECT_EQ(std::string(ex.what()).rfind("Scenes/Yard.json: object 'Crate', component '", 0), 0u) << ex.what();
      EXPECT_NE(std::string(ex.what()).find(message), std::string::npos) << ex.what();
    }
  }
  // Sound values still load.
  world.scenes().checkObject("Scenes/Yard.json", engine::Json::parse(R"({"name": "Crate", "components": [
      {"type": "BoxCollider", "size": [1, 0.01, 1]}, {"type": "Rigidbody", "mass": 2.5}]})"));
}

}  // namespace
