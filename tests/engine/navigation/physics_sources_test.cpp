// Static colliders as navigation geometry (built only with the physics module).
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::BoxCollider;
using engine::kNavAllAreas;
using engine::NavPath;
using engine::SceneObject;
using engine::Vector3;

// Each test gets its own world, while type registration runs once for the whole suite. `box`
// creates a collider without a Rigidbody, and the returned reference lets a test add a body or
// turn the collider into a trigger.
class PhysicsSourcesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine::registerNavigationTypes(); }
  BoxCollider& box(const char* name, Vector3 position, Vector3 size) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(position);
    auto& collider = o.addComponent<BoxCollider>();
    collider.setSize(size);
    return collider;
  }
  // Straight across z = row from x = -5 to 5: two corners when nothing is in the way.
  size_t cornersAcross(engine::NavMeshSurface& surface, float row) {
    NavPath path;
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    // After a failure the corner count is still returned.
    EXPECT_TRUE(surface.navMesh().calculatePath({-5, 1, row}, {5, 1, row}, kNavAllAreas, path));
    return path.corners.size();
  }
  engine::World world;
};

TEST_F(PhysicsSourcesTest, StaticAndKinematicCollidersCountButMovingBodiesAndTriggersDoNot) {
  box("Floor", {0, -0.5f, 0}, {30, 1, 30});
  // The four obstacles are 6 m long in z, laid end to end from z = -11 to 13, and each probe row
  // below runs through the middle of one: z = -8, -2, 4 and 10.
  box("Static", {0, 1, -8}, {1, 2, 6});
  box("Kinematic", {0, 1, -2}, {1, 2, 6}).object().addComponent<engine::Rigidbody>().setIsKinematic(true);
  box("Dynamic", {0, 1, 4}, {1, 2, 6}).object().addComponent<engine::Rigidbody>();
  box("Trigger", {0, 1, 10}, {1, 2, 6}).setIsTrigger(true);
  SceneObject& ball = world.createObject("Ball");
  // The ball covers x from -11.5 to -8.5, clear of the rows that start at x = -5, so it needs its
  // own probe along z = 12.
  ball.transform().setPosition({-10, 1, 12});
  ball.addComponent<engine::SphereCollider>().setRadius(1.5f);

  auto& surface = world.createObject("Navigation").addComponent<engine::NavMeshSurface>();
  ASSERT_TRUE(surface.buildNavMesh());
  EXPECT_GT(cornersAcross(surface, -8), 2u) << "static box";
  EXPECT_GT(cornersAcross(surface, -2), 2u) << "kinematic box";
  EXPECT_EQ(cornersAcross(surface, 4), 2u) << "dynamic box";
  EXPECT_EQ(cornersAcross(surface, 10), 2u) << "trigger";
  NavPath path;
  ASSERT_TRUE(surface.navMesh().calculatePath({-14, 1, 12}, {-6, 1, 12}, kNavAllAreas, path));
  EXPECT_GT(path.corners.size(), 2u) << "sphere";
}

TEST_F(PhysicsSourcesTest, AnAgentsOwnCollidersAreNotGeometry) {
  box("Floor", {0, -0.5f, 0}, {30, 1, 30});
  BoxCollider& body = box("Character", {0, 1, 0}, {1, 2, 6});
  // A kinematic body would normally count as geometry, so only the agent on the same object can
  // explain a straight path through it.
  body.object().addComponent<engine::Rigidbody>().setIsKinematic(true);
  body.object().addComponent<engine::NavMeshAgent>();
  auto& surface = world.createObject("Navigation").addComponent<engine::NavMeshSurface>();
  ASSERT_TRUE(surface.buildNavMesh());
  EXPECT_EQ(cornersAcross(surface, 0), 2u);
}

}  // namespace
