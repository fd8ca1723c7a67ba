// The clock and physics steps, placements under parents, random ranges.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core_test_support.h"

using namespace core_test;

namespace {

// Checks the clock, transform placement and random ranges against numbers worked out by hand or by
// a second calculation. A counting component shows how many physics steps a frame held and which
// delta time they saw. The transform tests compare the engine's world values with fixed results
// and with functions that walk up the parents from local values. Several tests are one running
// sequence: totals, hierarchy and generator state carry over, so adding or moving a step changes
// what later lines must expect.
struct StepCounter : engine::Component {
  int steps = 0;
  float stepDelta = 0;
  void fixedUpdate() override {
    ++steps;
    stepDelta = world().time().deltaTime();
  }
};

TEST(Time, PhysicsStepsFollowScaledTime) {
  engine::World world{settingsWithContent()};
  auto& counter = world.createObject("C").addComponent<StepCounter>();
  world.runFrame(0.05f);
  // 0.05 s of frame time holds five steps of 0.01 s.
  EXPECT_EQ(counter.steps, 5);
  EXPECT_FLOAT_EQ(counter.stepDelta, 0.01f);  // frame time inside a step is the step
  EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.05f);
  world.time().setTimeScale(0);
  world.runFrame(0.05f);
  EXPECT_EQ(counter.steps, 5);  // time scale 0: no physics steps
  EXPECT_FLOAT_EQ(world.time().deltaTime(), 0);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 0.05f);
  world.time().setTimeScale(0.5f);
  world.runFrame(0.04f);
  // 0.04 s at half scale is 0.02 s, so two steps join the earlier five.
  EXPECT_EQ(counter.steps, 7);
  // Scaled time is 0.05 + 0 + 0.02 = 0.07, and unscaled time 0.05 + 0.05 + 0.04 = 0.14.
  EXPECT_NEAR(world.time().time(), 0.07, 1e-6);
  EXPECT_NEAR(world.time().unscaledTime(), 0.14, 1e-6);
  world.runFrame(2.0f);  // a long frame is capped
  // The cap comes before the scale: the result is half the maximum, where capping last would let
  // the whole maximum through.
  EXPECT_NEAR(world.time().deltaTime(), world.time().maximumDeltaTime() * 0.5f, 1e-6);
}

TEST(Placement, WorldAndLocalValuesUnderParents) {
  engine::World world{settingsWithContent()};
  auto& parent = world.createObject("P");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setRotation(engine::Quaternion::fromEuler(0, 90, 0));
  parent.transform().setLocalScale({2, 2, 2});
  auto& child = world.createObject("C", &parent);
  child.transform().setLocalPosition({0, 0, 1});
  // The parent's scale turns (0, 0, 1) into (0, 0, 2), its rotation turns that into (2, 0, 0), and
  // its position adds 10 in x.
  EXPECT_NEAR((child.transform().position() - engine::Vector3{12, 0, 0}).length(), 0, 1e-5);
  EXPECT_NEAR((child.transform().forward() - engine::Vector3::right()).length(), 0, 1e-5);
  child.transform().setPosition({10, 4, 0});
  // The way back: (10, 4, 0) less the parent's position is (0, 4, 0). That lies on the axis of the
  // turn, so only the scale acts, and 4 / 2 = 2.
  EXPECT_NEAR((child.transform().localPosition() - engine::Vector3{0, 2, 0}).length(), 0, 1e-5);

  // Re-parenting keeps the world placement unless asked not to.
  auto& other = world.createObject("O");
  other.transform().setPosition({0, 0, 5});
  child.setParent(&other);
  EXPECT_NEAR((child.transform().position() - engine::Vector3{10, 4, 0}).length(), 0, 1e-4);
  EXPECT_NEAR((child.transform().forward() - engine::Vector3::right()).length(), 0, 1e-5);
  child.setParent(&parent, false);
  // With false the local values stay and the world placement changes. Under other at (0, 0, 5),
  // world (10, 4, 0) had become local (10, 4, -5).
  EXPECT_NEAR((child.transform().localPosition() - engine::Vector3{10, 4, -5}).length(), 0, 1e-4);
  // child is below parent at this point, so the call would close a loop; it must come before child
  // is detached.
  EXPECT_THROW(parent.setParent(&child), std::invalid_argument);
  child.setParent(nullptr);
  EXPECT_EQ(child.parent(), nullptr);
  EXPECT_EQ(parent.childCount(), 0u);
}

// World values by a walk up the parent chain, from the local values only.
engine::Quaternion walkedRotation(const engine::Transform& t) {
  // The parent's rotation stands on the left, so the local turn applies first. At a root, local
  // and world values are the same.
  return t.parent() ? walkedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
engine::Vector3 walkedScale(const engine::Transform& t) {
  return t.parent() ? engine::scale(walkedScale(*t.parent()), t.localScale()) : t.localScale();
}
// Scales the local offset, turns it and then adds the parent's position. With uneven scales,
// another order would give a different point.
engine::Vector3 walkedPosition(const engine::Transform& t) {
  if (!t.parent()) return t.localPosition();
  const engine::Transform& p = *t.parent();
  return walkedPosition(p) + walkedRotation(p) * engine::scale(walkedScale(p), t.localPosition());
}

TEST(Placement, CachedWorldValuesFollowEveryChangeAboveThem) {
  engine::World world{settingsWithContent()};
  auto& top = world.createObject("Top");
  auto& middle = world.createObject("Middle", &top);
  auto& leaf = world.createObject("Leaf", &middle);
  auto& other = world.createObject("Other");
  other.transform().setPosition({-3, 1, 2});
  other.transform().setLocalScale({1, 3, 1});
  middle.transform().setLocalPosition({0, 1, 2});
  leaf.transform().setLocalPosition({1, 0, 0});
  leaf.transform().setLocalEulerAngles({0, 30, 0});

  // The changes act one after another on the same objects, so their order is part of the test.
  // Only the last one touches leaf itself; until then its world values must follow from changes
  // above it.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"top moves", [&] { top.transform().setPosition({5, 0, -1}); }},
      {"top turns", [&] { top.transform().setLocalRotation(engine::Quaternion::fromEuler(10, 45, 0)); }},
      {"top scales", [&] { top.transform().setLocalScale({2, 0.5f, 1}); }},
      {"middle turns in world space", [&] { middle.transform().setRotation(engine::Quaternion::fromEuler(0, -20, 5)); }},
      {"middle moves to another parent", [&] { middle.setParent(&other); }},
      {"middle keeps its local values under the top", [&] { middle.setParent(&top, false); }},
      {"middle becomes a root", [&] { middle.setParent(nullptr); }},
      {"leaf translates", [&] { leaf.transform().translate({0, 0, 1}); }},
  };
  for (const auto& [what, change] : changes) {
    (void)leaf.transform().position();  // cached before the change
    change();
    for (engine::SceneObject* o : {&top, &middle, &leaf}) {
      const engine::Transform& t = o->transform();
      // The same arithmetic as the walk: equal to the last bit.
      EXPECT_EQ(t.position(), walkedPosition(t)) << what << ": " << o->name();
      EXPECT_EQ(t.rotation(), walkedRotation(t)) << what << ": " << o->name();
      EXPECT_EQ(t.lossyScale(), walkedScale(t)) << what << ": " << o->name();
      EXPECT_EQ(t.transformPoint({1, 2, 3}), walkedPosition(t) + walkedRotation(t) * engine::scale(walkedScale(t), {1, 2, 3}))
          << what << ": " << o->name();
    }
  }
}

TEST(RandomNumbers, RangesAndSeeds) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 20000; ++i) {
    int n = a.range(0, 3);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 3);  // the top is excluded
    EXPECT_EQ(n, b.range(0, 3));
    float f = a.range(0.0f, 1.0f);
    // The result is dropped, but the call keeps b level with a; without it the next comparison of
    // whole numbers would use different draws.
    b.range(0.0f, 1.0f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LE(f, 1.0f);
  }
  engine::Random c(7);
  EXPECT_EQ(c.range(2.5f, 2.5f), 2.5f);
  float swapped = c.range(3.0f, 1.0f);  // ends given the other way round
  EXPECT_GE(swapped, 1.0f);
  EXPECT_LE(swapped, 3.0f);
  // Equal ends return that value, although the top is otherwise excluded for whole numbers and the
  // range would be empty.
  EXPECT_EQ(c.range(5, 5), 5);
}

}  // namespace
