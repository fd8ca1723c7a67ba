// The collision helpers of body parts and props: contact forwarding with the own
// object, and the ignore components.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/objects/collision_binder.h"
#include "game/objects/ignore_all_colliders_on_objects.h"
#include "game/objects/ignore_collider.h"
#include "game/objects/object_types.h"

namespace {

// Each test gets a fresh world. It is declared before the physics reference because members are
// built in declaration order and installPhysics needs a finished world. The physics settings are
// reached through static calls rather than through the world, so they are reset on both ends to
// keep one test's changes out of the next.
class CollisionPropsTest : public ::testing::Test {
 protected:
  CollisionPropsTest() : physics(engine::installPhysics(world)) {
    game::registerObjectTypes();
    engine::Physics::resetSettings();
  }
  ~CollisionPropsTest() override { engine::Physics::resetSettings(); }
  // Moves the object as well as adding the box: without a position the object goes to the origin,
  // so boxes made that way overlap at once.
  engine::BoxCollider& boxOn(engine::SceneObject& o, engine::Vector3 at = {}) {
    o.transform().setPosition(at);
    return o.addComponent<engine::BoxCollider>();
  }
  // Each frame lasts 0.01 s, so steps(40) simulates 0.4 s.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.runFrame(0.01f);
  }
  engine::World world;
  engine::PhysicsWorld& physics;
};

TEST_F(CollisionPropsTest, BinderForwardsTriggersAndContactsWithItsOwnObject) {
  engine::SceneObject& part = world.createObject("Hand");
  boxOn(part, {0, 0, 0});
  auto& rb = part.addComponent<engine::Rigidbody>();
  rb.setUseGravity(false);
  auto& binder = part.addComponent<game::CollisionBinder>();
  std::vector<std::string> seen;
  // All three callbacks write to one list, so the list also records the order of events. The
  // binder's own object comes first in each text, then the other party.
  binder.OnTriggerEnterAction.subscribe(this, [&](engine::SceneObject& self, engine::Collider& c) {
    seen.push_back(self.name() + " enter " + c.object().name());
  });
  binder.OnTriggerStayAction.subscribe(this, [&](engine::SceneObject& self, engine::Collider& c) {
    seen.push_back(self.name() + " stay " + c.object().name());
  });
  binder.OnCollisionEnterAction.subscribe(this, [&](engine::SceneObject& self, const engine::Collision& c) {
    seen.push_back(self.name() + " contact " + c.object->name());
  });
  engine::SceneObject& zone = world.createObject("Zone");
  // The zone sits at the origin like the hand, so they overlap from the start and two frames are
  // enough for an enter followed by a stay.
  boxOn(zone).setIsTrigger(true);
  steps(2);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], "Hand enter Zone");
  EXPECT_EQ(seen[1], "Hand stay Zone");

  seen.clear();
  engine::SceneObject& wall = world.createObject("Wall");
  boxOn(wall, {0, 0, 2});
  // In 0.4 s at 4 units a second the hand covers at most 1.6 units, short of the wall's centre at
  // 2, so the contact has to come from the faces of the boxes.
  rb.setVelocity({0, 0, 4});
  steps(40);
  // Searched for rather than read by index, because the zone the hand starts in can add its own
  // entries after the clear.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Hand contact Wall"), seen.end());
}

TEST_F(CollisionPropsTest, IgnoreColliderPairsItsFirstColliderWithTheOtherOrUndoesIt) {
  engine::SceneObject& other = world.createObject("Other");
  auto& otherBox = boxOn(other);
  engine::SceneObject& self = world.createObject("Self");
  // The object stays inactive while it is set up, because the component does its pairing on
  // activation and needs otherCollider by then.
  self.setActive(false);
  engine::SceneObject& child = world.createObject("Child", &self);
  auto& childBox = boxOn(child);
  auto& ignore = self.addComponent<game::IgnoreCollider>();
  ignore.otherCollider = &otherBox;
  self.setActive(true);
  // No frame has run, so the pairing must be complete when setActive returns. The only box is on
  // the child, which shows that the search goes below the component's own object.
  EXPECT_TRUE(engine::Physics::getIgnoreCollision(childBox, otherBox));

  engine::SceneObject& undo = world.createObject("Undo", &child);
  undo.setActive(false);
  auto& meet = undo.addComponent<game::IgnoreCollider>();
  meet.otherCollider = &otherBox;
  meet.ignore = false;
  // Added after the ignore component, which works because the collider is looked up on activation
  // and not when the component is added.
  undo.addComponent<engine::BoxCollider>();
  // The first collider in its own object or children is the one on Undo itself.
  engine::Physics::ignoreCollision(*undo.getComponent<engine::BoxCollider>(), otherBox, true);
  // The pair was set to ignored by hand just before, so the check below proves that activation
  // cleared it, not that it was never set.
  undo.setActive(true);
  EXPECT_FALSE(engine::Physics::getIgnoreCollision(*undo.getComponent<engine::BoxCollider>(), otherBox));
}

TEST_F(CollisionPropsTest, IgnoreAllCollidersTakesTheOtherObjectsOwnCollidersOnly) {
  engine::SceneObject& other = world.createObject("Other");
  auto& otherBox = boxOn(other);
  engine::SceneObject& otherChild = world.createObject("OtherChild", &other);
  auto& otherChildBox = boxOn(otherChild);

  // Builds an object with one box on itself and one on a child, and returns them in that order.
  // The flag and the object list are filled in while it is inactive, since activation applies
  // them.
  auto make = [&](const std::string& name, bool all) {
    engine::SceneObject& self = world.createObject(name);
    self.setActive(false);
    auto& a = boxOn(self);
    auto& b = boxOn(world.createObject(name + "Child", &self));
    auto& ignore = self.addComponent<game::IgnoreAllCollidersOnObjects>();
    ignore.otherObjects = {&other};
    ignore.ignoreAllChildColliders = all;
    self.setActive(true);
    return std::pair<engine::Collider*, engine::Collider*>{&a, &b};
  };
  auto [allA, allB] = make("All", true);
  EXPECT_TRUE(engine::Physics::getIgnoreCollision(otherBox, *allA));
  EXPECT_TRUE(engine::Physics::getIgnoreCollision(otherBox, *allB));
  EXPECT_FALSE(engine::Physics::getIgnoreCollision(otherChildBox, *allA));  // not directly on Other

  // With the flag off only the first collider found, the one on First itself, is paired, and the
  // child's box still collides with Other.
  auto [firstA, firstB] = make("First", false);
  EXPECT_TRUE(engine::Physics::getIgnoreCollision(otherBox, *firstA));
  EXPECT_FALSE(engine::Physics::getIgnoreCollision(otherBox, *firstB));
}

}  // namespace
