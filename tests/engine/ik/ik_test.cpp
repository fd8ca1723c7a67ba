// Aim and chain solvers reach their targets and keep bone lengths.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ik/aim_ik.h"
#include "engine/ik/fabrik_ik.h"

namespace {

// Each test builds a small scene in its own World, registers the IK types, attaches a solver
// component and gives it a target transform. The solving happens inside world.runFrame, so the
// target and weight have to be set before that call, and the assertions then read world-space
// results back from the component or the transforms.
TEST(AimIK, PointsTheAxisAtTheTarget) {
  engine::registerIKTypes();
  engine::World world;
  auto& head = world.createObject("Head");
  auto& target = world.createObject("Target");
  target.transform().setPosition({5, 0, 0});
  auto& aim = head.addComponent<engine::AimIK>();
  aim.target = &target.transform();
  world.runFrame(0.02f);
  EXPECT_NEAR((aim.worldAxis() - engine::Vector3::right()).length(), 0, 1e-4);
  aim.weight = 0;  // weight 0 leaves the pose alone
  // The first frame left the head turned towards +x, so it is reset by hand; if the solver still
  // acted at weight 0, the axis would swing back to the target.
  head.transform().setRotation(engine::Quaternion::identity());
  world.runFrame(0.02f);
  EXPECT_NEAR((aim.worldAxis() - engine::Vector3::forward()).length(), 0, 1e-5);
}

TEST(FabrikIK, ReachesReachableTargetsAndStretchesTowardOthers) {
  engine::registerIKTypes();
  engine::World world;
  auto& shoulder = world.createObject("Shoulder");
  auto& elbow = world.createObject("Elbow", &shoulder);
  elbow.transform().setLocalPosition({0, -1, 0});
  auto& hand = world.createObject("Hand", &elbow);
  hand.transform().setLocalPosition({0, -1, 0});
  auto& target = world.createObject("Target");
  auto& ik = shoulder.addComponent<engine::FabrikIK>();
  ik.bones = {&shoulder.transform(), &elbow.transform(), &hand.transform()};
  ik.target = &target.transform();

  struct Case {
    engine::Vector3 goal;
    bool reachable;
  };
  // Two bones of length 1 reach 2 units from the shoulder at the origin. The goals lie 1.5, about
  // 0.71 and 4 units away, and each solve starts from the pose the previous case left.
  for (const Case& c : {Case{{1, -1, 0.5f}, true}, Case{{0.5f, 0.5f, 0}, true}, Case{{4, 0, 0}, false}}) {
    target.transform().setPosition(c.goal);
    world.runFrame(0.02f);
    const engine::Vector3 s = shoulder.transform().position(), e = elbow.transform().position(), h = hand.transform().position();
    EXPECT_NEAR(engine::distance(s, e), 1, 1e-3);
    EXPECT_NEAR(engine::distance(e, h), 1, 1e-3);
    if (c.reachable) EXPECT_LT(engine::distance(h, c.goal), 0.01f);
    else EXPECT_NEAR(engine::distance(h, engine::Vector3{2, 0, 0}), 0, 1e-3);
  }
}

}  // namespace
