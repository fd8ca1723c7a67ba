// The clock and physics steps, placements under parents, random ranges.
#include <gtest/gtest.h>

#include "core_test_support.h"

using namespace core_test;

namespace {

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
  EXPECT_EQ(counter.steps, 7);
  EXPECT_NEAR(world.time().time(), 0.07, 1e-6);
  EXPECT_NEAR(world.time().unscaledTime(), 0.14, 1e-6);
  world.runFrame(2.0f);  // a long frame is capped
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
  EXPECT_NEAR((child.transform().position() - engine::Vector3{12, 0, 0}).length(), 0, 1e-5);
  EXPECT_NEAR((child.transform().forward() - engine::Vector3::right()).length(), 0, 1e-5);
  child.transform().setPosition({10, 4, 0});
  EXPECT_NEAR((child.transform().localPosition() - engine::Vector3{0, 2, 0}).length(), 0, 1e-5);

  // Re-parenting keeps the world placement unless asked not to.
  auto& other = world.createObject("O");
  other.transform().setPosition({0, 0, 5});
  child.setParent(&other);
  EXPECT_NEAR((child.transform().position() - engine::Vector3{10, 4, 0}).length(), 0, 1e-4);
  EXPECT_NEAR((child.transform().forward() - engine::Vector3::right()).length(), 0, 1e-5);
  child.setParent(&parent, false);
  EXPECT_NEAR((child.transform().localPosition() - engine::Vector3{10, 4, -5}).length(), 0, 1e-4);
  EXPECT_THROW(parent.setParent(&child), std::invalid_argument);
  child.setParent(nullptr);
  EXPECT_EQ(child.parent(), nullptr);
  EXPECT_EQ(parent.childCount(), 0u);
}

TEST(RandomNumbers, RangesAndSeeds) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 20000; ++i) {
    int n = a.range(0, 3);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 3);  // the top is excluded
    EXPECT_EQ(n, b.range(0, 3));
    float f = a.range(0.0f, 1.0f);
    b.range(0.0f, 1.0f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LE(f, 1.0f);
  }
  engine::Random c(7);
  EXPECT_EQ(c.range(2.5f, 2.5f), 2.5f);
  float swapped = c.range(3.0f, 1.0f);  // ends given the other way round
  EXPECT_GE(swapped, 1.0f);
  EXPECT_LE(swapped, 3.0f);
  EXPECT_EQ(c.range(5, 5), 5);
}

}  // namespace
