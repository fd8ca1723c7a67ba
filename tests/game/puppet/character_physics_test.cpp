// The body physics on the real puppet template: joint regions from part names, chain
// ends, knock-out and stagger timing, drive scaling, movement states and pushes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/puppet/face_target.h"
#include "game/puppet/anticipation_movement_state.h"
#include "game/puppet/character_health.h"
#include "game/puppet/character_joint.h"
#include "game/puppet/hold_upright.h"
#include "game/puppet/jumping_movement_state.h"
#include "game/puppet/maintain_vertical_alignment.h"
#include "puppet_scene.h"

using namespace puppet_test;

namespace {

// Each name goes to a fresh joint, so flags set by one name cannot reach the next. Case does not
// matter: "LeftForeArm" and "Alarm" both contain "arm", and "left_thigh" counts as left just as
// "LeftFoot" does. Sides and regions are found independently, which is why "LeftHand" is left
// without being an arm.
TEST(CharacterJoint, RegionsComeFromThePartName) {
  struct Case {
    const char* name;
    bool arm, leg, left, right, spine, head;
  } cases[] = {
      {"LeftForeArm", true, false, true, false, false, false},
      {"RightShoulder", true, false, false, true, false, false},
      {"LeftClavicle", true, false, true, false, false, false},
      {"Spine1", false, false, false, false, true, false},
      {"Neck", false, false, false, false, false, true},
      {"Head", false, false, false, false, false, true},
      {"RightUpLeg", false, true, false, true, false, false},
      {"left_thigh", false, true, true, false, false, false},
      {"LeftFoot", false, true, true, false, false, false},
      {"LeftHand", false, false, true, false, false, false},  // a hand is in no region
      {"Alarm", true, false, false, false, false, false},     // substrings count: name parts with care
  };
  for (const Case& c : cases) {
    game::CharacterJoint j;
    j.Classify(c.name);
    EXPECT_EQ(j.isArm, c.arm) << c.name;
    EXPECT_EQ(j.isLeg, c.leg) << c.name;
    EXPECT_EQ(j.isLeft, c.left) << c.name;
    EXPECT_EQ(j.isRight, c.right) << c.name;
    EXPECT_EQ(j.isSpine, c.spine) << c.name;
    EXPECT_EQ(j.isHead, c.head) << c.name;
  }
}

// The members build on one another in order of declaration: the scene spawns the puppet, `body`
// looks up its parts and `physics` refers into `body`. Reordering them would use a member before
// it exists.
class CharacterPhysicsTest : public ::testing::Test {
 protected:
  PuppetScene scene;
  game::PlayerControl& hub = scene.Spawn();
  PuppetBody body{hub};
  game::CharacterPhysics& physics = *body.physics;

  // Entries whose joint is gone are skipped. An unknown part name throws, so a typing error fails
  // the test with the name in the message.
  const game::CharacterJoint& JointOf(const std::string& part) {
    for (const game::CharacterJoint& j : physics.Joints())
      if (j.joint && j.joint->object().name() == part) return j;
    throw std::runtime_error("no joint on " + part);
  }
  // The part has to exist below the hips, as the search result is used directly.
  engine::Rigidbody* BodyOf(const std::string& part) { return body.hips->findDeep(part)->getComponent<engine::Rigidbody>(); }
};

TEST_F(CharacterPhysicsTest, CollectsEveryJointWithItsNeighboursUpAndDownTheChain) {
  EXPECT_EQ(physics.Joints().size(), 15u) << "every part but the pelvis hangs from a joint";
  const game::CharacterJoint& shin = JointOf("LeftLeg");
  // "Previous" points towards the pelvis and "next" towards the end of the limb.
  EXPECT_EQ(shin.previousJoint.get(), JointOf("LeftUpLeg").joint.get());
  EXPECT_EQ(shin.nextJoint.get(), JointOf("LeftFoot").joint.get());
  EXPECT_FALSE(JointOf("LeftFoot").nextJoint) << "the foot ends the leg chain";
  EXPECT_FALSE(JointOf("LeftUpLeg").previousJoint) << "the thigh hangs from the pelvis, which has no joint";
  // `drive` keeps the designed values, while the drives on `joint` itself are the live ones that
  // get scaled. Later tests compare the two.
  EXPECT_EQ(JointOf("Spine2").drive.positionSpring, 2000.0f) << "the designed drive is kept";
  EXPECT_EQ(physics.GetTorso(), BodyOf("Spine1")) << "the first spine joint's body";
}

TEST_F(CharacterPhysicsTest, AKnockOutIsNeverShortened) {
  struct Case {
    float first, second, expected;
  } cases[] = {{5, 3, 5}, {3, 5, 5}};
  for (const Case& c : cases) {
    // Clears the knock-out of the case before. Otherwise the 5 left by the first case would
    // satisfy the second even if its own longer knock-out were ignored.
    physics.GetUp();
    physics.KnockOut(c.first);
    physics.KnockOut(c.second);
    EXPECT_FLOAT_EQ(physics.knockedOutTime, c.expected) << c.first << " then " << c.second;
  }
  physics.GetUp();
  EXPECT_FALSE(physics.IsKnockedOut()) << "GetUp ends it at once";
  EXPECT_FLOAT_EQ(physics.strengthM, 1);
}

TEST_F(CharacterPhysicsTest, KnockOutRaisesItsEventOnTheHubAndGoesLimp) {
  int raised = 0;
  hub.PlayerKnockedOutEvent.subscribe(this, [&] { ++raised; });
  // Goes through the hub rather than `physics`, because the event belongs to the hub.
  hub.KnockOut(1);
  EXPECT_EQ(raised, 1);
  EXPECT_FLOAT_EQ(physics.strengthM, 0.01f);
  EXPECT_FALSE(body.hips->getComponent<game::HoldUpright>()->enabled()) << "movement components off";
  // The strength drops at once, but the joint drives are checked only after a frame has applied
  // it.
  scene.RunFrames(1);
  const float spring = JointOf("LeftLeg").joint->angularXDrive.positionSpring;
  EXPECT_NEAR(spring, JointOf("LeftLeg").drive.positionSpring * 0.01f, 1e-3f);
}

// The knock-out ends at 0.3 s, so by 0.4 s the stagger has used just 0.1 s of its 0.5 s. The
// remaining 0.4 s run out at about 0.8 s. The last checks, at 1.0 s, therefore see around 0.2 s of
// recovery, with the strength between 0.06 and 0.9.
TEST_F(CharacterPhysicsTest, TheStaggerWaitsForTheKnockOutAndRecoversAfterwards) {
  physics.Stagger(0.5f);
  physics.KnockOut(0.3f);
  scene.RunSeconds(0.4);
  EXPECT_FALSE(physics.IsKnockedOut());
  EXPECT_FLOAT_EQ(physics.strengthM, 1) << "the knock-out's end restores full strength";
  EXPECT_FLOAT_EQ(physics.drunkStrengthM, 0.06f) << "but not the stagger";
  EXPECT_TRUE(physics.IsStaggered()) << "whose timer did not run during the knock-out";
  scene.RunSeconds(0.6);
  EXPECT_FALSE(physics.IsStaggered());
  EXPECT_TRUE(body.hips->getComponent<game::HoldUpright>()->enabled());
  EXPECT_GT(physics.drunkStrengthM, 0.06f) << "recovering";
  EXPECT_LT(physics.drunkStrengthM, 0.9f) << "gradually";
}

TEST_F(CharacterPhysicsTest, DrivesAreTheDesignedOnesScaledByRegion) {
  hub.SetPhysicalState(scene.State("PuppetWalk"));  // arms at 0.7
  physics.Stagger(5);                                // head, arms and spine at 6 %
  scene.RunFrames(1);
  // `spring` reads the live drive and `designed` the stored one, so each expectation below is the
  // designed value times the factors of its region.
  auto spring = [&](const char* part) { return JointOf(part).joint->angularYZDrive.positionSpring; };
  auto designed = [&](const char* part) { return JointOf(part).drive.positionSpring; };
  EXPECT_NEAR(spring("LeftUpLeg"), designed("LeftUpLeg"), 1e-3f);
  // The state's arm factor and the stagger multiply: 0.7 * 0.06 leaves 4.2 % of the designed
  // spring. The spine and head take only the stagger, and the leg above takes neither.
  EXPECT_NEAR(spring("LeftForeArm"), designed("LeftForeArm") * 0.7f * 0.06f, 1e-3f);
  EXPECT_NEAR(spring("Spine2"), designed("Spine2") * 0.06f, 1e-3f);
  EXPECT_NEAR(spring("Head"), designed("Head") * 0.06f, 1e-3f);
  EXPECT_NEAR(spring("LeftArmHand"), designed("LeftArmHand") * 0.7f * 0.06f, 1e-3f) << "the shipped hands are arm parts";
  EXPECT_TRUE(std::isinf(JointOf("Head").joint->angularXDrive.maximumForce)) << "an unlimited drive stays unlimited";
}

TEST_F(CharacterPhysicsTest, PlayingTheRunningStateAgainKeepsItsTimer) {
  auto idle = scene.State("PuppetIdle");
  hub.SetPhysicalState(idle);
  scene.RunSeconds(0.5);
  const float timer = physics.CurrentMovementStateTimer();
  EXPECT_NEAR(timer, 0.5f, 0.02f);
  // The same state object is played again. No frame runs in between, so the timer has to be
  // exactly equal, whereas a different state resets it to 0 straight away.
  hub.SetPhysicalState(idle);
  EXPECT_FLOAT_EQ(physics.CurrentMovementStateTimer(), timer);
  hub.SetPhysicalState(scene.State("PuppetWalk"));
  EXPECT_FLOAT_EQ(physics.CurrentMovementStateTimer(), 0);
}

TEST_F(CharacterPhysicsTest, AStateSetsTheTorsoComponentsFromTheirDesignedValues) {
  hub.SetPhysicalState(scene.State("PuppetFall"));
  auto* upright = body.hips->getComponent<game::HoldUpright>();
  auto* alignment = body.hips->getComponent<game::MaintainVerticalAlignment>();
  EXPECT_FLOAT_EQ(upright->force, 0);
  EXPECT_FALSE(alignment->enabled()) << "an alignment multiplier of 0 switches the component off";
  EXPECT_FLOAT_EQ(physics.legsStrengthM, 0.3f);
  hub.SetPhysicalState(scene.State("PuppetWalk"));
  // The force is worked out from the stored designed value and not from the current one. Fall has
  // just set the current force to 0, and no multiplier could bring that back.
  EXPECT_FLOAT_EQ(upright->force, physics._holdUprightForce) << "back to the designed force";
  EXPECT_TRUE(alignment->enabled());
  EXPECT_FLOAT_EQ(physics.armsStrengthM, 0.7f);
}

TEST_F(CharacterPhysicsTest, LandingInTheIdleStateWhileKnockedOutKeepsTheBodyLimp) {
  // Falling knocks the puppet out; landing starts the idle state, whose alignment must
  // not pull the limp body along until the knock-out ends.
  hub.SetPhysicalState(scene.State("PuppetFall"));
  hub.KnockOut(0.5f);
  // The order matters: the idle state starts after the knock-out, so it is the state's own setup
  // that must not switch the components on.
  hub.SetPhysicalState(scene.State("PuppetIdle"));
  auto* alignment = body.hips->getComponent<game::MaintainVerticalAlignment>();
  auto* upright = body.hips->getComponent<game::HoldUpright>();
  auto* facing = physics.GetFaceTarget();
  // At 0.3 s the knock-out of 0.5 s is still running; the second run of 0.3 s takes the total to
  // 0.6 s, past its end.
  scene.RunSeconds(0.3);
  EXPECT_FALSE(alignment->enabled());
  EXPECT_FALSE(upright->enabled());
  ASSERT_NE(facing, nullptr);
  EXPECT_FALSE(facing->enabled());
  scene.RunSeconds(0.3);
  EXPECT_FALSE(physics.IsKnockedOut());
  EXPECT_TRUE(alignment->enabled()) << "the end of the knock-out switches them back on";
  EXPECT_TRUE(upright->enabled());
  EXPECT_TRUE(facing->enabled());
}

TEST_F(CharacterPhysicsTest, SpineAndLegPushesAreSkippedWhileKnockedOutOrStaggered) {
  engine::Rigidbody* chest = BodyOf("Spine2");
  engine::Rigidbody* foot = BodyOf("LeftFoot");
  struct Case {
    const char* condition;
    bool pushed;
  } cases[] = {{"normal", true}, {"staggered", false}, {"knocked out", false}};
  for (const Case& c : cases) {
    physics.GetUp();
    // GetUp ends only the knock-out. The stagger has a timer of its own, which has to be cleared
    // here or it would carry over into the next case.
    physics.drunkDipTime = 0;
    if (std::string(c.condition) == "staggered") physics.Stagger(1);
    if (std::string(c.condition) == "knocked out") physics.KnockOut(1);
    // No frame runs between these readings and the checks, so gravity and the joints add nothing
    // and a change in velocity comes from the pushes alone.
    const engine::Vector3 chestBefore = chest->velocity(), footBefore = foot->velocity();
    physics.AddForceToSpine({0, 0, 36});
    physics.AddForwardForceToLeftLeg(0, 25);
    EXPECT_EQ((chest->velocity() - chestBefore).length() > 1, c.pushed) << c.condition;
    EXPECT_EQ((foot->velocity() - footBefore).length() > 1, c.pushed) << c.condition;
  }
}

TEST_F(CharacterPhysicsTest, HealthOfOneHitForOneKnocksOutForEver) {
  auto* health = body.hips->getComponent<game::CharacterHealth>();
  // One point of health against one point of damage leaves exactly 0, which already counts as
  // dead.
  health->health = 1;
  health->Damage(1, nullptr, engine::Collision{}, {});
  EXPECT_FALSE(health->IsAlive());
  // Time taken off an infinite knock-out leaves it infinite, so it never runs out. GetUp still
  // ends it.
  EXPECT_TRUE(std::isinf(physics.knockedOutTime));
  scene.RunSeconds(2);
  EXPECT_TRUE(physics.IsKnockedOut());
  physics.GetUp();
  EXPECT_FALSE(physics.IsKnockedOut());
}

TEST_F(CharacterPhysicsTest, AnticipationHandsOverToTheJumpWhichLeavesTheGroundAndLandsInIdle) {
  hub.SetPhysicalState(scene.State("PuppetIdle"));
  // Gives the puppet a second in idle before the jump, so that the motion measured later starts
  // from a stand.
  scene.RunSeconds(1);
  auto anticipation = std::dynamic_pointer_cast<game::AnticipationMovementState>(scene.State("PuppetAnticipation"));
  // The state has to be an anticipation and has to name a successor, since the handover goes to
  // `nextState`.
  ASSERT_TRUE(anticipation && anticipation->nextState);
  hub.SetPhysicalState(anticipation);
  scene.RunSeconds(anticipation->duration + 0.05);
  auto* jump = dynamic_cast<game::JumpingMovementState*>(physics.CurrentMovementState().get());
  ASSERT_NE(jump, nullptr) << "the anticipation ran its time";
  // For unit vectors a dot product of 1 means the same direction; the tolerance of 0.05 allows
  // about 18 degrees.
  EXPECT_NEAR(engine::dot(jump->jumpDirection, body.Facing()), 1, 0.05f) << "jumps the way it faces";
  const float startY = body.HipsPosition().y;
  float highest = startY;
  const engine::Vector3 from = body.HipsPosition();
  // The height is sampled after every frame because the top of the jump can lie anywhere within
  // these 60 frames, and the last one may already be on the way down.
  for (int f = 0; f < 60; ++f) {
    scene.RunFrames(1);
    highest = std::max(highest, body.HipsPosition().y);
  }
  EXPECT_GT(highest - startY, 0.05f) << "leaves the ground";
  // Runs the full duration on top of the 60 frames already spent, so the jump's time is certainly
  // over.
  scene.RunSeconds(jump->duration);
  // Compares pointers, so it relies on `State` returning the same object each time it is asked for
  // a name.
  EXPECT_EQ(physics.CurrentMovementState(), scene.State("PuppetIdle")) << "lands in its next state";
  EXPECT_GT(engine::dot(body.HipsPosition() - from, body.Facing()), 0) << "moved forward";
  // Two more seconds give the body time to fall over if the landing left it off balance.
  scene.RunSeconds(2);
  EXPECT_GT(body.HeadHeight(), 1.25f) << "and stands after landing";
}

}  // namespace
