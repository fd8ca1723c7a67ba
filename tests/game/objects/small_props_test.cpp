// The small props levels use: the crate that reports reaching its plate, the share a
// counter asks for, the first level's lever.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweener.h"
#include "game/levels/level1_lever.h"
#include "game/levels/level_types.h"
#include "game/objects/box_script.h"
#include "game/objects/collision_counter.h"
#include "game/objects/object_types.h"

namespace {

// Besides physics, the world gets tweens, which the lever's handle needs in order to turn, so
// running frames moves both bodies and handles. The static physics settings are reset before and
// after each test.
class SmallPropsTest : public ::testing::Test {
 protected:
  SmallPropsTest() : physics(engine::installPhysics(world)) {
    game::registerObjectTypes();
    game::registerLevelTypes();
    engine::Physics::resetSettings();
    engine::installTweens(world);
  }
  ~SmallPropsTest() override { engine::Physics::resetSettings(); }
  // The small slack absorbs the rounding error of adding 0.01 repeatedly. Without it the sum could
  // end just below the target and run one frame too many; Seconds(0.2f) is meant to be 20 frames.
  void Seconds(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) world.runFrame(0.01f);
  }
  engine::World world;
  engine::PhysicsWorld& physics;
};

TEST_F(SmallPropsTest, ACrateReportsDoneWhenItFallsIntoTheTriggerNamedBoxTriggerOnly) {
  for (const char* plate : {"BoxTrigger", "Puddle"}) {
    SCOPED_TRACE(plate);
    // Each pass has its own world, so the plate and crate of the first pass cannot take part in
    // the second and the plate's name is the only difference.
    engine::World local;
    engine::installPhysics(local);
    engine::SceneObject& trigger = local.createObject(plate);
    auto& zone = trigger.addComponent<engine::BoxCollider>();
    zone.setSize({2, 1, 2});
    zone.setIsTrigger(true);
    engine::SceneObject& crate = local.createObject("Crate");
    crate.transform().setPosition({0, 2, 0});
    crate.addComponent<engine::BoxCollider>();
    crate.addComponent<engine::Rigidbody>();
    auto& box = crate.addComponent<game::BoxScript>();
    int done = 0;
    box.Done.subscribe(this, [&] { ++done; });
    // One second of fall is about 4.9 units at earth gravity, enough to drop from height 2 past a
    // volume one unit high at the origin. A trigger does not hold the crate up, and Done must
    // still come just once.
    for (int i = 0; i < 100; ++i) local.runFrame(0.01f);  // it falls through the volume
    EXPECT_EQ(done, std::string(plate) == "BoxTrigger" ? 1 : 0);
    // The callback refers to the counter of this pass, so it is removed before that counter goes
    // out of scope.
    box.Done.unsubscribe(this);
  }
}

TEST_F(SmallPropsTest, ACounterAsksForSixtyPercentOfItsObjectsRounded) {
  auto& counter = world.createObject("Pins").addComponent<game::CollisionCounter>();
  // The pairs are list size and expected share: 7 objects give 4.2 and ask for 4, 5 give 3, 10
  // give 6, and an empty list asks for nothing.
  for (const auto& [objects, asked] : std::vector<std::pair<int, int>>{{7, 4}, {5, 3}, {0, 0}, {10, 6}}) {
    // Fills the list with references to one and the same new pin, which is enough because only the
    // length of the list matters here.
    counter._allObjects.assign(static_cast<size_t>(objects), engine::Ref<engine::SceneObject>(&world.createObject("Pin")));
    EXPECT_EQ(counter.GetCountPercentObjects(), asked) << objects;
  }
}

TEST_F(SmallPropsTest, TheLeverIsOnAtOnceAndReportsTurnedOnWhenItsHandleArrives) {
  engine::SceneObject& lever = world.createObject("Lever1");
  engine::SceneObject& handle = world.createObject("Handle");
  handle.transform().setLocalEulerAngles({0, 0, 45});
  auto& prop = lever.addComponent<game::Level1Lever>();
  prop._leverObject = &handle;
  EXPECT_EQ(prop.state, game::TempleLevelerState::Off);
  int on = 0, off = 0;
  prop.TurnedOn.subscribe(this, [&] { ++on; });
  prop.TurnedOff.subscribe(this, [&] { ++off; });
  // The state changes inside this call, while TurnedOn waits for the handle: it is still silent
  // after 0.9 s and has come once by 1.1 s.
  prop.TurnOn();
  EXPECT_EQ(prop.state, game::TempleLevelerState::On);
  Seconds(0.9f);
  EXPECT_EQ(on, 0);
  Seconds(0.2f);
  EXPECT_EQ(on, 1);
  // The angle is read back in the range 0 to 360, so -45 appears as 315.
  EXPECT_NEAR(handle.transform().localEulerAngles().z, 315, 0.5f) << "turned to -45 degrees";
  prop.TurnOff();
  EXPECT_EQ(off, 1) << "raised at once, not when the handle arrives";
  EXPECT_EQ(prop.state, game::TempleLevelerState::Off);
  // Turning off changes the state and raises its event at once, but the handle still needs time to
  // swing back to its starting 45 degrees.
  Seconds(1.1f);
  EXPECT_NEAR(handle.transform().localEulerAngles().z, 45, 0.5f);
}

}  // namespace
