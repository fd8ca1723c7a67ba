// The small levels' steps and props that need no character, on plain objects of a small
// scene with real physics: the placeholder steps that never finish, the helping hand's
// wait for its object to go, the fish's own hop, the hidden lever's taps through a real
// camera, and the steps' reference checks.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/actions/done.h"
#include "game/levels/level_types.h"
#include "game/levels/small/actor_fish_fight.h"
#include "game/levels/small/actor_helping_hand.h"
#include "game/levels/small/actor_zombie_dance.h"
#include "game/levels/small/fish_event.h"
#include "engine/core/content_error.h"
#include "engine/core/layers.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/camera/camera_controller.h"
#include "game/levels/falling/actor_fall_back_again.h"
#include "game/levels/falling/actor_find_lever.h"
#include "game/levels/falling/actor_get_invisible_lever.h"
#include "game/levels/falling/leveler.h"
#include "game/levels/small/actor_fish_hit.h"
#include "game/levels/small/actor_thriller.h"
#include "game/levels/small/actor_zombie_buried.h"
#include "game/objects/rope.h"

namespace game {
namespace {

// Drives level steps by hand, calling OnStart once and then Tick between world frames, and treats
// a Done transition as the end of a step. Props are exercised through what reaches them in play: a
// message for the fish, and queued pointer events for the lever. The lever's fixture wires camera,
// lever and gate, then runs one frame before a test begins, and its timing checks count frames of
// 1/60 s. The last test calls the steps' reference checks directly and compares the text of the
// errors.
class SmallLevelStepsTest : public ::testing::Test {
 protected:
  SmallLevelStepsTest() {
    registerLevelTypes();
    engine::installPhysics(world);
  }
  // A null transition means the step is still running, so it is tested before the cast; a
  // transition of another type does not count as done either.
  static bool IsDone(const TransitionPtr& t) { return t && dynamic_cast<const Done*>(t.get()); }
  // Ticks a started step for `frames` frames; true if it ever reported Done.
  bool EverDone(ActorAction& step, int frames) {
    // The frame runs before the tick, so the step sees the world as that frame left it. A step
    // that never finishes is ticked exactly `frames` times, which the log count below relies on.
    for (int i = 0; i < frames; ++i) {
      world.runFrame(1.0f / 60);
      if (IsDone(step.Tick())) return true;
    }
    return false;
  }
  engine::World world;
};

TEST_F(SmallLevelStepsTest, ThePlaceholderStepsNeverFinishAndTheZombieDanceShowsItsObject) {
  engine::SceneObject& dancers = world.createObject("Dancers");
  dancers.setActive(false);
  ActorZombieDance dance;
  dance.inObject = &dancers;
  dance.OnStart();
  EXPECT_TRUE(dancers.activeSelf()) << "the zombie dance switches its object on";
  // Ten seconds of frames stand for never.
  EXPECT_FALSE(EverDone(dance, 600));
  ActorFishFight fight;
  fight.OnStart();
  EXPECT_FALSE(EverDone(fight, 600));
}

TEST_F(SmallLevelStepsTest, TheHelpingHandWaitsForItsObjectToGoAndLogsEachTick) {
  engine::ScopedLogCapture log;
  engine::SceneObject& glove = world.createObject("Glove");
  ActorHelpingHand hand;
  hand.inObject = &glove;
  hand.OnStart();
  EXPECT_FALSE(EverDone(hand, 300)) << "an object never switched off: never done";
  size_t lines = 0;
  // Each comparison adds 0 or 1, so this counts exact matches; 300 ticks must give 300 lines. It
  // is taken before the tick that finishes the step, which would otherwise blur the count.
  for (const auto& e : log->entries()) lines += e.text == "HELPINGHAND";
  EXPECT_EQ(lines, 300u);
  glove.setActive(false);
  // No frame runs in between: the step reads the object's active state at the tick itself.
  TransitionPtr done = hand.Tick();
  ASSERT_TRUE(IsDone(done));
  EXPECT_EQ(done->reason, "done");
  ActorHelpingHand empty;  // no object: it runs its (no) children and waits for good
  empty.OnStart();
  EXPECT_FALSE(EverDone(empty, 60));
}

TEST_F(SmallLevelStepsTest, TheFishHopsOnlyWithinThreeUnitsOfTheSlapsCentre) {
  // Builds a fresh fish for each call and returns its velocity after the slap. Gravity is off, so
  // a speed can come only from the push and not from falling.
  const auto hop = [&](engine::Vector3 at) {
    engine::SceneObject& fish = world.createObject("Fish");
    fish.transform().setPosition(at);
    auto& body = fish.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    fish.addComponent<engine::SphereCollider>();
    FishEvent& event = fish.addComponent<FishEvent>();
    // One frame lets the new components start before the message arrives; the frame after it lets
    // physics turn the push into velocity.
    world.runFrame(1.0f / 60);
    event.onMessage("FishHit", {});
    world.runFrame(1.0f / 60);
    return body.velocity();
  };
  const engine::Vector3 near = hop({0, 3, 0});
  EXPECT_GT(near.y, 0.1f) << "thrown up from 3 below the centre";
  // The distance to the centre is about 11.2, the root of 10² + 5².
  const engine::Vector3 far = hop({10, 0, 0});
  EXPECT_LT(far.length(), 1e-4f) << "more than 3 from (0, 5, 0): no push";
}

}  // namespace
}  // namespace game

// The falling level's hidden lever, tapped through a real camera and real colliders.
namespace game {
namespace {

// A camera 6 units in front of the lever and level with it, so the line of sight runs straight
// along z. The lever's references are filled in before the first frame, and the tests start from
// the state that frame leaves.
class LevelerTest : public ::testing::Test {
 protected:
  LevelerTest() {
    registerLevelTypes();
    engine::installPhysics(world);
    // Layer names are shared by the whole process, which is why the destructor restores the
    // defaults.
    engine::Layers::setName(9, "Ground");
    engine::SceneObject& eye = world.createObject("Eye");
    eye.transform().setPosition({0, 1, -6});
    camera = &eye.addComponent<engine::Camera>();
    controller = &world.createObject("Rig").addComponent<CameraController>();
    controller->Camera = camera;
    engine::SceneObject& handle = world.createObject("Lever");
    handle.transform().setPosition({0, 1, 0});
    handle.addComponent<engine::BoxCollider>().setIsTrigger(true);
    off = &world.createObject("Off", &handle);
    on = &world.createObject("On", &handle);
    gate = &world.createObject("GateClosed");
    lever = &handle.addComponent<Leveler>();
    lever->_levelerOff = off;
    lever->_levelerOn = on;
    lever->_gateClosed = gate;
    lever->_cameraController = controller;
    world.runFrame(1.0f / 60);
  }
  ~LevelerTest() override { engine::Layers::resetToDefaults(); }
  static bool IsDone(const TransitionPtr& t) { return t && dynamic_cast<const Done*>(t.get()); }
  // Aims at the lever by projecting its position to the screen. Press and release each get a frame
  // of their own, so a tap costs two frames, and the timing tests must count them.
  void Tap() {
    const engine::Vector3 at = camera->worldToScreenPoint(lever->transform().position());
    engine::inputOf(world).queuePointerDown({at.x, at.y});
    world.runFrame(1.0f / 60);
    engine::inputOf(world).queuePointerUp({at.x, at.y});
    world.runFrame(1.0f / 60);
  }
  // Puts a 2 x 2 wall halfway between camera and lever, across the line of sight. The frame at the
  // end gets its collider into the world before the next tap.
  void Wall(const char* name, int layer) {
    engine::SceneObject& wall = world.createObject(name);
    wall.setLayer(layer);
    wall.transform().setPosition({0, 1, -3});
    wall.addComponent<engine::BoxCollider>().setSize({2, 2, 0.2f});
    world.runFrame(1.0f / 60);
  }
  engine::World world;
  engine::Camera* camera = nullptr;
  CameraController* controller = nullptr;
  engine::SceneObject* off = nullptr;
  engine::SceneObject* on = nullptr;
  // Active means the gate is closed; throwing the lever switches this object off.
  engine::SceneObject* gate = nullptr;
  Leveler* lever = nullptr;
};

TEST_F(LevelerTest, StartsHiddenShowsOnTheFirstTapUnlocksHalfASecondLaterThenToggles) {
  EXPECT_FALSE(off->activeSelf());
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(gate->activeSelf());
  int changes = 0;
  lever->ChangeState.subscribe(this, [&] { ++changes; });
  Tap();
  EXPECT_TRUE(off->activeSelf()) << "shown at once";
  // The first tap's two frames, these 24 and the second tap's two make 28, or 0.47 s, still short
  // of the half second.
  for (int i = 0; i < 24; ++i) world.runFrame(1.0f / 60);  // 0.43 s after the tap
  Tap();
  EXPECT_FALSE(lever->unlocked);
  EXPECT_FALSE(lever->state) << "a tap during the reveal does nothing";
  // Six more frames bring the total to 34, or 0.57 s, so the lever must have unlocked by now.
  for (int i = 0; i < 6; ++i) world.runFrame(1.0f / 60);
  EXPECT_TRUE(lever->unlocked);
  Tap();
  EXPECT_TRUE(lever->state);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(gate->activeSelf()) << "thrown: the gate opens";
  Tap();
  EXPECT_FALSE(lever->state);
  // Two changes for four taps: neither the revealing tap nor the one during the reveal raises the
  // event.
  EXPECT_EQ(changes, 2);
}

TEST_F(LevelerTest, TheInvisibleLeverStepIsDoneHalfASecondAfterTheFirstTap) {
  ActorGetInvisibleLever step;
  step.leveler = &lever->object();
  step.OnStart();
  EXPECT_FALSE(IsDone(step.Tick()));
  Tap();  // two frames
  int frames = 2;
  TransitionPtr done;
  // The loop ends at the first transition or after 120 frames, so a step that never finishes
  // leaves `done` null and fails the assertion instead of hanging.
  while (!(done = step.Tick()) && frames < 120) {
    world.runFrame(1.0f / 60);
    ++frames;
  }
  ASSERT_TRUE(IsDone(done));
  EXPECT_EQ(done->reason, "Done");
  // The expected time is 31 frames with 1.5 either way, so 30, 31 or 32 frames pass.
  EXPECT_NEAR(frames / 60.0, 0.5 + 1.0 / 60, 1.5 / 60) << "0.5 s after the tap's frame";
}

TEST_F(LevelerTest, TheGroundInFrontIsSeenThroughAnythingElseInFrontTakesTheTap) {
  Wall("Floor", 9);
  Tap();
  EXPECT_TRUE(off->activeSelf()) << "the ray ignores the Ground layer";
  LevelerTest::Wall("Crate", 0);
  // The 40 frames, 0.67 s, outlast the reveal, so the lever is unlocked and the next tap can fail
  // only because of the crate.
  for (int i = 0; i < 40; ++i) world.runFrame(1.0f / 60);
  ASSERT_TRUE(lever->unlocked);
  Tap();
  EXPECT_FALSE(lever->state) << "a crate in front of the lever takes the tap";
}

TEST_F(LevelerTest, StepsNameTheFieldOfAMissingOrWrongReference) {
  // Returns the error's text, or "no error" when nothing is thrown, so a check that fails to
  // object shows up as a plain mismatch of strings.
  const auto message = [](const LevelStep& step) {
    try {
      step.CheckReferences();
    } catch (const engine::ContentError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  ActorFindLever find;
  EXPECT_EQ(message(find), "ActorFindLever, field 'rope': no scene object is set");
  engine::SceneObject& rope = world.createObject("Rope");
  Rope& knotted = rope.addComponent<Rope>();
  // A check stops at its first bad reference, so the fields are filled one at a time: the rope,
  // then its knot, and only then does the leveler come up.
  find.rope = &rope;
  EXPECT_EQ(message(find), "ActorFindLever, field 'rope': the rope 'Rope' has no knot");
  knotted.knot = &world.createObject("Knot").transform();
  find.leveler = gate;
  EXPECT_EQ(message(find), "ActorFindLever, field 'leveler': the object 'GateClosed' has no Leveler");
  ActorFallBackAgain again;
  EXPECT_EQ(message(again), "ActorFallBackAgain, field 'spawnPoint': no scene object is set");

  ActorFishHit slap;
  slap.fishBucket = gate;
  EXPECT_EQ(message(slap), "ActorFishHit, field 'fishBucket': the object 'GateClosed' has no trigger collider");
  ActorZombieBuried buried;
  // The other two references are filled so that the check gets as far as _danceArea.
  buried._handAnchor = gate;
  buried._graveGround = &lever->object();
  engine::SceneObject& area = world.createObject("DanceArea");
  // The box is left solid on purpose; the thriller step below uses the same object for the same
  // complaint.
  area.addComponent<engine::BoxCollider>();
  buried._danceArea = &area;
  EXPECT_EQ(message(buried), "ActorZombieBuried, field '_danceArea': the collider of 'DanceArea' is not a trigger");
  ActorThriller thriller;
  thriller.inObject = &area;
  EXPECT_EQ(message(thriller), "ActorThriller, field 'inObject': the collider of 'DanceArea' is not a trigger");
}

}  // namespace
}  // namespace game
