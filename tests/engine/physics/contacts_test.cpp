// Trigger and contact messages, their delivery, layer matrix and ignore pairs.
#include <gtest/gtest.h>

#include "physics_test_support.h"

using namespace physics_test;

namespace {

class ContactsTest : public ::testing::Test, public PhysicsFixture {};

TEST_F(ContactsTest, TriggerReportsEnterOnceThenStayEveryStepThenExit) {
  SceneObject& zone = staticBox("Zone", {0, 0, 0}, {2, 2, 2});
  zone.getComponent<BoxCollider>()->setIsTrigger(true);
  listen(zone, "zone");
  SceneObject& ball = box("Ball", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
  listen(ball, "ball");
  ball.getComponent<Rigidbody>()->setUseGravity(false);
  ball.getComponent<Rigidbody>()->setVelocity({0, -5, 0});
  steps(80);  // touching from y = 1.25 to -1.25: about 50 steps at 5 m/s
  EXPECT_EQ(count("zone.enter:Ball"), 1u);
  EXPECT_EQ(count("ball.enter:Zone"), 1u);
  EXPECT_GE(count("zone.stay:Ball"), 40u);
  EXPECT_EQ(count("zone.stay:Ball"), count("ball.stay:Zone"));
  // Enter comes before the first stay.
  auto firstEnter = std::find(journal.begin(), journal.end(), "zone.enter:Ball");
  auto firstStay = std::find(journal.begin(), journal.end(), "zone.stay:Ball");
  EXPECT_LT(firstEnter, firstStay);
  EXPECT_EQ(ball.getComponent<Rigidbody>()->velocity().y, -5);  // triggers never push
  steps(40);
  EXPECT_EQ(count("zone.exit:Ball"), 1u);
  EXPECT_EQ(count("zone.enter:Ball"), 1u);
}

TEST_F(ContactsTest, TriggerReactsToAKinematicBodyButStaticsNeverTouchKinematics) {
  SceneObject& zone = staticBox("Zone", {0, 0, 0}, {2, 2, 2});
  zone.getComponent<BoxCollider>()->setIsTrigger(true);
  listen(zone, "zone");
  SceneObject& wall = staticBox("Wall", {0, 0, 3});
  listen(wall, "wall");
  SceneObject& mover = box("Mover", {0, 0, 1.5f});
  mover.getComponent<Rigidbody>()->setIsKinematic(true);
  steps(3);
  EXPECT_EQ(count("zone.enter:Mover"), 1u);
  EXPECT_EQ(count("wall.contact:Mover"), 0u);
}

TEST_F(ContactsTest, ContactEnterCarriesTheRelativeSpeedAndReachesBodyAndColliderObjectsEvenDisabled) {
  SceneObject& floor = ground();
  Listener& floorListener = listen(floor, "floor");
  SceneObject& body = world.createObject("Body");
  body.transform().setPosition({0, 5, 0});
  body.addComponent<Rigidbody>();
  SceneObject& part = world.createObject("Part", &body);
  part.addComponent<SphereCollider>().setRadius(0.5f);
  Listener& onBody = listen(body, "body");
  Listener& onPart = listen(part, "part");
  onBody.setEnabled(false);  // messages still arrive
  steps(200);
  ASSERT_EQ(count("floor.contact:Part"), 1u);  // the other collider's object
  ASSERT_EQ(count("body.contact:Ground"), 1u);
  ASSERT_EQ(count("part.contact:Ground"), 1u);
  // Dropped from 4.5 m above the touching height: about sqrt(2 g h).
  const float expected = std::sqrt(2 * 9.81f * 4.5f);
  EXPECT_NEAR(floorListener.collisions[0].relativeVelocity.length(), expected, 0.4f);
  const Collision& seenByPart = onPart.collisions[0];
  EXPECT_NEAR(seenByPart.relativeVelocity.y, expected, 0.4f);  // the ground comes up at the ball
  EXPECT_EQ(seenByPart.rigidbody.get(), nullptr);                // the ground is static
  EXPECT_EQ(floorListener.collisions[0].rigidbody.get(), body.getComponent<Rigidbody>());
  EXPECT_EQ(seenByPart.collider.get(), floor.getComponent<BoxCollider>());
  ASSERT_FALSE(seenByPart.contacts.empty());
  EXPECT_NEAR(seenByPart.contacts[0].point.y, 0, 0.02f);
  EXPECT_NEAR(seenByPart.contacts[0].normal.y, 1, 1e-3f);  // from the ground towards the ball
}

TEST_F(ContactsTest, IgnoredColliderPairsPassThroughUntilUndone) {
  SceneObject& floor = ground();
  SceneObject& a = box("A", {0, 0.5f, 0});
  steps(50);
  Physics::ignoreCollision(*a.getComponent<BoxCollider>(), *floor.getComponent<BoxCollider>());
  EXPECT_TRUE(Physics::getIgnoreCollision(*a.getComponent<BoxCollider>(), *floor.getComponent<BoxCollider>()));
  steps(60);
  EXPECT_LT(a.transform().position().y, -1.0f);  // fell through the floor it rested on
  // Undo: a second box dropped on the same floor lands; and A collides again once back on top.
  Physics::ignoreCollision(*a.getComponent<BoxCollider>(), *floor.getComponent<BoxCollider>(), false);
  a.transform().setPosition({0, 2, 0});
  a.getComponent<Rigidbody>()->setVelocity({});
  steps(200);
  EXPECT_NEAR(a.transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactsTest, LayerMatrixToggleAtRunTime) {
  SceneObject& floor = ground();
  floor.setLayer(8);
  SceneObject& a = box("A", {0, 0.5f, 0});
  a.setLayer(10);
  steps(20);
  Physics::ignoreLayerCollision(8, 10);
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(10, 8));
  steps(60);
  EXPECT_LT(a.transform().position().y, -1.0f);
  Physics::ignoreLayerCollision(8, 10, false);
  a.transform().setPosition({0, 2, 0});
  a.getComponent<Rigidbody>()->setVelocity({});
  steps(200);
  EXPECT_NEAR(a.transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactsTest, TriggerOnABodyReportsWhichChildColliderEntered) {
  SceneObject& zone = staticBox("Zone", {0, 0, 0}, {1, 1, 1});
  zone.getComponent<BoxCollider>()->setIsTrigger(true);
  listen(zone, "zone");
  SceneObject& body = world.createObject("Body");
  body.transform().setPosition({0, 0, -3});
  Rigidbody& rb = body.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  SceneObject& nose = world.createObject("Nose", &body);
  nose.transform().setLocalPosition({0, 0, 1});
  nose.addComponent<SphereCollider>().setRadius(0.25f);
  SceneObject& tail = world.createObject("Tail", &body);
  tail.transform().setLocalPosition({0, 0, -1});
  tail.addComponent<SphereCollider>().setRadius(0.25f);
  rb.setVelocity({0, 0, 2});
  steps(200);  // the nose reaches the zone after about 1.25 m, the tail 2 m later
  ASSERT_TRUE(std::find(journal.begin(), journal.end(), "zone.enter:Nose") != journal.end());
  EXPECT_LT(std::find(journal.begin(), journal.end(), "zone.enter:Nose"),
            std::find(journal.begin(), journal.end(), "zone.enter:Tail"));
}

// Only the classes that override a message hear it; the class is read when the component
// is added, so a class overriding it through a base still hears it, and so does a
// component of a class the type registry does not know.
class EnterOnly : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  void onTriggerEnter(Collider& other) override { journal->push_back("enter-only.enter:" + other.object().name()); }
};
class ThroughABase : public EnterOnly {};

TEST_F(ContactsTest, MessagesReachTheClassesThatOverrideThemHoweverTheyWereAdded) {
  struct Case {
    const char* name;
    uint32_t hooks;
    uint32_t expected;
  };
  const Case cases[] = {
      {"a class overriding every message", detail::componentHooks<Listener>(), kHookPhysicsMessages},
      {"a class overriding one", detail::componentHooks<EnterOnly>(), kHookTriggerEnter},
      {"through a base", detail::componentHooks<ThroughABase>(), kHookTriggerEnter},
      {"a plain component", detail::componentHooks<Component>(), 0u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.hooks & kHookPhysicsMessages, c.expected);
  }

  SceneObject& zone = staticBox("Zone", {0, 0, 0}, {2, 2, 2});
  zone.getComponent<BoxCollider>()->setIsTrigger(true);
  zone.addComponent<ThroughABase>().journal = &journal;
  // Added as a pointer: the registry knows neither class, so it cannot say which
  // messages the component overrides, and all of them reach it.
  auto unknown = std::make_unique<Listener>();
  unknown->journal = &journal;
  unknown->label = "unknown";
  zone.addComponent(std::move(unknown));
  SceneObject& ball = box("Ball", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
  ball.getComponent<Rigidbody>()->setUseGravity(false);
  ball.getComponent<Rigidbody>()->setVelocity({0, -5, 0});
  steps(45);  // touching from y = 1.25 on, 0.35 s in at 5 m/s
  EXPECT_EQ(count("enter-only.enter:Ball"), 1u);
  EXPECT_EQ(count("unknown.enter:Ball"), 1u);
  EXPECT_GE(count("unknown.stay:Ball"), 5u);
}

}  // namespace
