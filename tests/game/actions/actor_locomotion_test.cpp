// Ground sensing from the two feet and the simple steering of ActorLocomotion, on a
// real floor with a real body.
#include <gtest/gtest.h>

#include <cmath>

#include "actor_test_hub.h"
#include "game/actions/actor_locomotion.h"

namespace game::test {
namespace {

// Puts the component on an object of its own rather than on the hero, so each change seen on the
// hero has gone through the hub.
class ActorLocomotionTest : public ::testing::Test {
 protected:
  ActorLocomotionTest() : hub(rig) {
    locomotion = &rig.world.createObject("Locomotion").addComponent<ActorLocomotion>();
    locomotion->SetPlayerControl(&hub);
    // The speeds expected below derive from this 4: a plain move gives 4, SlowDown(50) gives 2 and
    // SpeedUp(25) gives 5.
    hub.attributes["speed"] = 4;
  }

  // Declared before the hub, whose constructor already uses the rig's "AimingLocator" object.
  ActorRig rig;
  TestHub hub;
  ActorLocomotion* locomotion = nullptr;
};

// The feet lie three levels down, as in Hero, Hips, Left Leg, Left Leg_end. No frame runs here, so
// both must be found by the time the fixture's constructor ends.
TEST_F(ActorLocomotionTest, FindsTheFeetDepthFirstUnderTheRoot) {
  EXPECT_EQ(locomotion->leftLeg.get(), rig.leftFoot);
  EXPECT_EQ(locomotion->rightLeg.get(), rig.rightFoot);
}

struct GroundCase {
  const char* name;
  float floorMinX, floorMaxX;  // the floor under the character
  float height;                // feet above y = 0
  bool onGround;
};

// The feet stand at x = -0.2 and 0.2, so a floor that ends at x = 0 holds only the left one. The
// gap case shows that a low height is not enough without a hit.
TEST_F(ActorLocomotionTest, GroundNeedsOneHitAndBothFeetBelowTwoUnits) {
  const GroundCase cases[] = {
      {"both feet 1.5 above the floor", -10, 10, 1.5f, true},
      {"right foot over a gap, left foot 1.5 above", -10, 0, 1.5f, true},
      {"both feet 2.5 above the floor", -10, 10, 2.5f, false},
      {"both feet over a gap", 5, 10, 1.5f, false},
      {"both feet 1.99 above", -10, 10, 1.99f, true},
      {"out of the rays' reach", -10, 10, 12.0f, false},
  };
  // A collider of the character's own layer right below the feet must not count.
  rig.Ball("Shin", {0, 0.5f, 0}, CharacterLayer(), 0.4f);
  // The ball reaches y = 0.85 or so under each foot. If its layer counted, the gap case would get
  // a hit at height 1.5 and report ground.
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& floor = rig.Floor(0, c.floorMinX, c.floorMaxX);
    rig.FeetAt(c.height);
    locomotion->SenseGround(0.02f);
    EXPECT_EQ(locomotion->OnGround(), c.onGround);
    // Removed before the next case, or an earlier wide floor would still lie under the feet in the
    // gap case.
    rig.world.destroy(floor);
  }
}

TEST_F(ActorLocomotionTest, OneFootOverAGapStillHitsWithTheOther) {
  rig.Floor(0, -10, 0);
  rig.FeetAt(1.5f);
  locomotion->SenseGround(0.02f);
  EXPECT_TRUE(locomotion->leftLegIsHit);
  EXPECT_FALSE(locomotion->rightLegIsHit);
  ASSERT_TRUE(locomotion->leftLegHitInfo.has_value());
  // The distance runs from the foot itself down to the floor's top face at y = 0, hence the 1.5 of
  // FeetAt.
  EXPECT_NEAR(locomotion->leftLegHitInfo->distance, 1.5f, 1e-3f);
}

TEST_F(ActorLocomotionTest, TimersSwapOnLanding) {
  rig.Floor();
  rig.FeetAt(2.5f);
  // The rig's body has no gravity, so the feet stay at 2.5 and all five frames count as falling: 5
  // * 0.1 = 0.5.
  for (int i = 0; i < 5; ++i) rig.world.runFrame(0.1f);
  EXPECT_FALSE(locomotion->OnGround());
  EXPECT_NEAR(locomotion->OnFallingTime(), 0.5f, 1e-4f);
  EXPECT_EQ(locomotion->OnGroundTime(), 0);

  rig.FeetAt(1.5f);
  rig.world.runFrame(0.02f);
  EXPECT_TRUE(locomotion->OnGround());
  // One grounded frame clears the falling time completely and already adds its own 0.02 to the
  // ground time.
  EXPECT_EQ(locomotion->OnFallingTime(), 0);
  EXPECT_NEAR(locomotion->OnGroundTime(), 0.02f, 1e-6f);
}

TEST_F(ActorLocomotionTest, MoveVectorTurnsThenMovesAlongTheWorldAxes) {
  const engine::Quaternion before = rig.hero->transform().rotation();
  locomotion->SetMoveVector({0, 0});
  EXPECT_EQ(rig.hero->transform().rotation(), before);
  // A zero vector writes no parameter at all, unlike HoldMoveVector, which writes "Move" as false.
  // This must be checked before the loop, because reading bools["Move"] there would itself insert
  // an entry.
  EXPECT_TRUE(hub.bools.empty());
  EXPECT_EQ(rig.body->velocity(), engine::Vector3::zero());

  struct Case {
    engine::Vector2 move;
    engine::Vector3 facing;
  } cases[] = {{{1, 0}, {1, 0, 0}}, {{0, 1}, {0, 0, 1}}, {{-1, 0}, {-1, 0, 0}}, {{0, -0.5f}, {0, 0, -1}}};
  for (const Case& c : cases) {
    locomotion->SetMoveVector(c.move);
    const engine::Vector3 forward = rig.hero->transform().forward();
    EXPECT_NEAR(forward.x, c.facing.x, 1e-4f);
    EXPECT_NEAR(forward.z, c.facing.z, 1e-4f);
    // The vector's length does not scale the speed: {0, -0.5} still moves at the full 4 along -z.
    EXPECT_NEAR(distance(rig.body->velocity(), c.facing * 4.0f), 0, 1e-3f);
    EXPECT_TRUE(hub.bools["Move"]);
    EXPECT_FLOAT_EQ(hub.floats["Velocity X"], 0);
    // The length does reach the animation: a full vector gives 100, and {0, -0.5} gives 50.
    EXPECT_FLOAT_EQ(hub.floats["Velocity Z"], c.move.length() * 100);
  }
  EXPECT_FLOAT_EQ(ActorLocomotion::YawFor({1, 1}), -315);  // 45 degrees, to the right of +z
}

TEST_F(ActorLocomotionTest, SpeedModifierFollowsTheSpeedAttribute) {
  locomotion->SlowDown(50);
  locomotion->SetMoveVector({0, 1});
  EXPECT_NEAR(rig.body->velocity().length(), 2, 1e-4f);
  // Back to the full 4 first, so that the 25 percent below is added to 4 and not to the slowed 2.
  locomotion->ResetSpeed();
  locomotion->SetMoveVector({0, 1});
  EXPECT_NEAR(rig.body->velocity().length(), 4, 1e-4f);
  locomotion->SpeedUp(25);
  locomotion->SetMoveVector({0, 1});
  EXPECT_NEAR(rig.body->velocity().length(), 5, 1e-4f);

  locomotion->HoldMoveVector();
  EXPECT_EQ(rig.body->velocity(), engine::Vector3::zero());
  // The moves above left "Move" true, so false here proves that holding wrote it.
  EXPECT_FALSE(hub.bools["Move"]);
  EXPECT_FLOAT_EQ(hub.floats["Velocity Z"], 0);
}

TEST_F(ActorLocomotionTest, LookingAtTheTargetDoesNotTurnWithTheVector) {
  locomotion->SetlookAt(true);
  locomotion->SetMoveVector({1, 0});
  // The root looks at the (never written) target at the origin; from (0, 0, 0) that
  // leaves it facing +z, and the vector (1, 0) reads as a pure side step.
  EXPECT_NEAR(rig.hero->transform().forward().z, 1, 1e-4f);
  // A full side step gives 10 here, whereas a full step after turning gives 100 in "Velocity Z".
  EXPECT_NEAR(hub.floats["Velocity X"], 10, 1e-4f);
  EXPECT_NEAR(hub.floats["Velocity Z"], 0, 1e-4f);
  EXPECT_NEAR(distance(rig.body->velocity(), {4, 0, 0}), 0, 1e-3f);
}

TEST_F(ActorLocomotionTest, TargetAimAndDeltasWorkOnTheCharacter) {
  locomotion->Settarget({3, 1, 2});
  EXPECT_EQ(rig.aimingLocator->transform().position(), (engine::Vector3{3, 1, 2}));
  EXPECT_EQ(locomotion->Gettarget(), engine::Vector3::zero());

  locomotion->Setaim(true);
  EXPECT_TRUE(locomotion->Getaim());
  // The rig starts with the solver disabled, so Setaim must have switched it on.
  EXPECT_TRUE(rig.aim->enabled());
  EXPECT_EQ(rig.aim->target.get(), &rig.aimingLocator->transform());
  locomotion->Setaim(false);
  EXPECT_FALSE(rig.aim->enabled());

  locomotion->DeltaPosition({1, 0, 0});
  locomotion->DeltaPosition({0, 0, 2});
  EXPECT_EQ(rig.hero->transform().localPosition(), (engine::Vector3{1, 0, 2}));
  locomotion->DeltaRotation(engine::Quaternion::fromEuler(0, 90, 0));
  EXPECT_NEAR(rig.hero->transform().forward().x, 1, 1e-4f);

  rig.hero->transform().setPosition({0, 0, 0});
  // The hero still has the 90 degree turn from above, yet the expected vector is (0, 1): the
  // direction is taken along the world axes, not relative to the hero's facing.
  locomotion->MoveTo({0, 1, 5});  // from the torso at (0, 1, 0): straight ahead
  ASSERT_EQ(hub.moveVectors.size(), 1u);
  EXPECT_NEAR(hub.moveVectors[0].x, 0, 1e-5f);
  EXPECT_NEAR(hub.moveVectors[0].y, 1, 1e-5f);  // the direction's x and z: ahead, not a zero vector
  // The hub only records the first vector, so the torso has not moved and the offset is (-4, 0,
  // 0), which normalizes to (-1, 0).
  locomotion->MoveTo({-4, 1, 0});  // level with the torso, to the left
  ASSERT_EQ(hub.moveVectors.size(), 2u);
  EXPECT_NEAR(hub.moveVectors[1].x, -1, 1e-5f);
  EXPECT_NEAR(hub.moveVectors[1].y, 0, 1e-5f);
}

}  // namespace
}  // namespace game::test
