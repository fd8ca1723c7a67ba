// Spawn locators and a character's named reference points.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "game/composition/area_spawn_locator.h"
#include "game/composition/players_manager.h"
#include "game/composition/point_spawn_locator.h"
#include "game/composition/service_locator_model.h"
#include "game/composition/service_locators.h"
#include "game/composition/sphere_spawn_locator.h"

namespace {

// Checks how spawn locators answer a request for a free place, and how a character's named
// reference points are looked up. Point and sphere locators answer with their own transform, while
// the area locator derives a box from its mesh and tests places in it against the physics world.
// An empty result is the normal way to say that no place or name was found, so the tests check for
// a value before reading it.
class LocatorTest : public ::testing::Test {
 protected:
  LocatorTest() : physics(engine::installPhysics(world)) { game::registerSpawnTypes(); }

  // An area locator at `at` whose mesh spans 4 x 4 units around it.
  game::AreaLocator& area(engine::Vector3 at) {
    engine::SceneObject& o = world.createObject("Area");
    o.transform().setPosition(at);
    auto mesh = std::make_shared<engine::Mesh>();
    // The mesh is flat and reaches 2 units each way in x and z; the tests' expected bounds come
    // from these corners.
    mesh->setVertices({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}});
    o.addComponent<engine::MeshRenderer>().setMesh(mesh);
    return o.addComponent<game::AreaLocator>();
  }

  // The world has to be declared before the physics reference, because members are initialised in
  // declaration order and the reference is obtained from the world.
  engine::World world;
  engine::PhysicsWorld& physics;
};

TEST_F(LocatorTest, PointAndSphereLocatorsAnswerTheirOwnPlacement) {
  engine::SceneObject& o = world.createObject("Point");
  o.transform().setPosition({1, 2, 3});
  o.transform().setEulerAngles({0, 45, 0});
  auto& point = o.addComponent<game::PointLocator>();
  auto& sphere = o.addComponent<game::SphereLocator>();
  // Both are asked through the shared interface, and the object's yaw of 45 degrees must come back
  // as the second part of the answer.
  for (game::ISpawnLocator* locator : {static_cast<game::ISpawnLocator*>(&point), static_cast<game::ISpawnLocator*>(&sphere)}) {
    auto found = locator->GetAvailableSpawnLocation({10, 10, 10}, 0xffffffffu, 0);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(found->first.z, 3, 1e-5f);
    EXPECT_NEAR(found->second.y, 45, 1e-3f);
  }
}

TEST_F(LocatorTest, AreaLocatorFindsAFreeGroundPointInsideItsBox) {
  game::AreaLocator& locator = area({10, 0, 0});
  auto found = locator.GetAvailableSpawnLocation({0.5f, 0.5f, 0.5f}, 0xffffffffu, 3);
  ASSERT_TRUE(found.has_value());
  // The chosen point may vary, so only its range is checked: centre 10 minus and plus 2 gives 8 to
  // 12.
  EXPECT_GE(found->first.x, 8);
  EXPECT_LE(found->first.x, 12);
  EXPECT_EQ(found->first.y, 0);
  EXPECT_EQ(found->second, (engine::Vector3{0, 0, 0}));
  ASSERT_EQ(locator.vertices.size(), 8u);
  // The corners are in world space: the mesh corner (-2, 0, -2) moved by the object's x of 10
  // gives (8, 0, -2).
  EXPECT_EQ(locator.vertices[0], (engine::Vector3{8, 0, -2}));
  EXPECT_EQ(locator.indexes.size(), 24u);
}

TEST_F(LocatorTest, AreaLocatorGivesUpWhenEveryPointIsBlocked) {
  game::AreaLocator& locator = area({0, 0, 0});
  engine::SceneObject& slab = world.createObject("Slab");
  // The slab reaches 5 units each way, well beyond the area's 2, so even a box placed at the very
  // edge still overlaps it.
  slab.addComponent<engine::BoxCollider>().setSize({10, 1, 10});
  EXPECT_FALSE(locator.GetAvailableSpawnLocation({0.5f, 0.5f, 0.5f}, 0xffffffffu, 0).has_value());
  // A negative last argument must also end with an empty result and not loop on.
  EXPECT_FALSE(locator.GetAvailableSpawnLocation({0.5f, 0.5f, 0.5f}, 0xffffffffu, -3).has_value());
  // Colliders outside the mask do not block.
  slab.setLayer(4);
  // Mask 1 contains only layer 0, so the slab on layer 4 is ignored; a last argument of 0 still
  // allows a place to be found.
  EXPECT_TRUE(locator.GetAvailableSpawnLocation({0.5f, 0.5f, 0.5f}, 1u, 0).has_value());
}

TEST_F(LocatorTest, AreaLocatorWithoutAMeshHasNoArea) {
  auto& locator = world.createObject("Bare").addComponent<game::AreaLocator>();
  // The capture starts after the locator is created, so only messages from the request itself are
  // counted.
  engine::ScopedLogCapture log;
  EXPECT_FALSE(locator.GetAvailableSpawnLocation({1, 1, 1}, 0xffffffffu, 5).has_value());
  // There is exactly one error even with a last argument of 5, so the missing mesh is not reported
  // again and again.
  EXPECT_EQ(log->lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(LocatorTest, GetLocatorReturnsTheFirstOfSharedNamesAndNothingForUnknownNames) {
  engine::SceneObject& o = world.createObject("Model");
  auto& first = world.createObject("First", &o).addComponent<game::SimpleLocator>();
  auto& second = world.createObject("Second", &o).addComponent<game::SimpleLocator>();
  auto& model = o.addComponent<game::ServiceLocatorModel>();
  // Duplicate names are allowed, and the order in this list decides which one is found.
  model._serviceLocators = {{"HUDLocator", &first}, {"HUDLocator", &second}};
  auto& locators = world.createObject("Locators").addComponent<game::ServiceLocators>();
  // Asking before a model is set gives an empty result, so callers may look names up early.
  EXPECT_FALSE(locators.GetLocator("HUDLocator").has_value());  // no model yet
  locators.SetModel(&model);
  EXPECT_EQ(locators.Model(), &model);
  auto found = locators.GetLocator("HUDLocator");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->locatorTransform.get(), &first);
  EXPECT_FALSE(locators.GetLocator("AimingLocator").has_value());
}

}  // namespace
