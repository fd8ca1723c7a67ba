// Level steps at the edges of their objectives, made as plain objects on a small scene:
// the pit's depth, the door's angle, the wait at frame time 0, and the reference checks.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/content_error.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/actions/done.h"
#include "game/levels/actor_fall.h"
#include "game/levels/actor_open_the_door.h"
#include "game/levels/actor_trigger_lever.h"
#include "game/levels/actor_wait_for_seconds.h"
#include "game/levels/level_types.h"

namespace game {
namespace {

// The steps are plain objects, so the tests call OnStart and Tick themselves and decide what
// happens between the calls. The world supplies the scene objects, their bodies and the clock.
class LevelStepsTest : public ::testing::Test {
 protected:
  LevelStepsTest() {
    registerLevelTypes();
    engine::installPhysics(world);
  }
  // No transition at all, or one of another type, counts as not done.
  static bool IsDone(const TransitionPtr& t) { return t && dynamic_cast<const Done*>(t.get()); }
  engine::World world;
};

TEST_F(LevelStepsTest, ThePitStepFinishesOnlyOnceTheCrateIsBelowMinusTwo) {
  engine::SceneObject& gates = world.createObject("Gates");
  auto& animator = gates.addComponent<engine::Animator>();
  // Switched off first, so that finding it on after OnStart proves the step did it.
  animator.setEnabled(false);
  engine::SceneObject& box = world.createObject("Box1");
  ActorFall step;
  step.gates = &gates;
  step.Box = &box;
  step.OnStart();
  EXPECT_TRUE(animator.enabled()) << "the gate opens when the step starts";
  box.transform().setPosition({0, -2, 10});
  // A float holds -2 exactly, so this tests the strict comparison and not rounding.
  EXPECT_FALSE(IsDone(step.Tick())) << "exactly -2 is not below";
  box.transform().setPosition({0, -2.01f, 10});
  // The result is kept because both its type and its reason are checked.
  TransitionPtr done = step.Tick();
  ASSERT_TRUE(IsDone(done));
  EXPECT_EQ(done->reason, "Because");
}

TEST_F(LevelStepsTest, TheDoorStepFreesTheDoorAndFinishesAtTwoHundredDegrees) {
  engine::SceneObject& door = world.createObject("Door");
  auto& body = door.addComponent<engine::Rigidbody>();
  body.setIsKinematic(true);
  ActorOpenTheDoor step;
  step.Door = &door;
  step.OnStart();
  EXPECT_FALSE(body.isKinematic()) << "the puppet can push it now";
  // The door is turned by hand and no frame runs, so physics has no say in the angle. Here the
  // bound itself counts as reached, while the pit's bound of -2 does not.
  door.transform().setLocalEulerAngles({0, 199.5f, 0});
  EXPECT_FALSE(IsDone(step.Tick()));
  door.transform().setLocalEulerAngles({0, 200, 0});
  EXPECT_TRUE(IsDone(step.Tick())) << "200 degrees is open";
}

TEST_F(LevelStepsTest, AWaitOfZeroSecondsEndsOnTheFirstTickUnlessTimeStandsStill) {
  ActorWaitForSeconds wait;
  wait.seconds = 0;
  wait.OnStart();
  // At scale 0 a frame still runs but adds no game time. The waited time stays 0, and 0 is not
  // greater than the 0 seconds asked for, however often Tick is called.
  world.time().setTimeScale(0);
  world.runFrame(0.02f);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(IsDone(wait.Tick())) << "frozen time never passes 0 s";
  world.time().setTimeScale(1);
  // This frame adds 0.02 s, which is past 0, so the next Tick ends the wait. The frame must come
  // before the Tick, which reads the time it brought.
  world.runFrame(0.02f);
  TransitionPtr done = wait.Tick();
  ASSERT_TRUE(IsDone(done));
  EXPECT_EQ(done->reason, "Test");
}

TEST_F(LevelStepsTest, ReferenceChecksNameTheFieldAndWhatIsWrongWithIt) {
  ActorTriggerLever lever;
  try {
    lever.CheckReferences();
    // Reached only if nothing was thrown. FAIL returns from the test, so the second half never
    // runs on a check that let a missing lever through.
    FAIL() << "a lever step without a lever passed its check";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(std::string(e.what()), "ActorTriggerLever, field 'Lever': no scene object is set");
  }
  // The reference is now set, which gets past the first check and leaves the missing Level1Lever
  // as the reason. The message names the object so that it can be found in the scene.
  lever.Lever = &world.createObject("Crate");
  try {
    lever.CheckReferences();
    FAIL() << "a lever step on a crate passed its check";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(std::string(e.what()), "ActorTriggerLever, field 'Lever': the object 'Crate' has no Level1Lever");
  }
}

}  // namespace
}  // namespace game
