// The ragdoll components on the real puppet: simulated or kinematic bodies, dying limp,
// impulses by muscle group (at once for the bound one, at the end of the frame for the
// other), and the draggable flag.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/core/log.h"
#include "game/puppet/devez_oriz_ragdoll_control.h"
#include "game/puppet/ragdoll_control.h"
#include "game/util/not_implemented_error.h"
#include "game/puppet/ragdoll_impulse_data.h"
#include "game/puppet/ragdoll_muscle_group.h"
#include "game/puppet/ragdoll_model.h"
#include "puppet_scene.h"

using namespace puppet_test;

namespace {

// Spawns a real puppet in a simulated scene and pokes its ragdoll components, then reads the
// rigidbodies and the knocked-out state to see what happened. Commands go in through the hub or
// straight into a component; the scene is stepped between command and check wherever the effect
// needs physics time. The second fixture adds another ragdoll component to the same character, so
// both kinds share one model, one collision control and one set of bodies. Head height tells
// standing from lying: above 1.25 is upright, below 0.8 is fallen.
class RagdollControlTest : public ::testing::Test {
 protected:
  PuppetScene scene;
  game::PlayerControl& hub = scene.Spawn();
  PuppetBody body{hub};
  // The members are initialised in the order they are declared, so the scene and the hub must stay
  // above the body and this reference, which both reach into the spawned hub.
  game::DevezOrizRagdollControl& ragdoll = *dynamic_cast<game::DevezOrizRagdollControl*>(hub._ragdollControl.get());
};

TEST_F(RagdollControlTest, CollectsEveryBodyOfTheModel) {
  EXPECT_EQ(ragdoll.Rigidbodies().size(), 16u);
  EXPECT_NE(dynamic_cast<game::RagdollModel*>(ragdoll.Model()), nullptr);
}

TEST_F(RagdollControlTest, SwitchingTheRagdollOffAndOnLeavesEveryBodySimulated) {
  hub.SetRagdollActive(false);
  for (const auto& b : ragdoll.Rigidbodies()) EXPECT_TRUE(b->isKinematic()) << b->object().name();
  // Kinematic, the body is carried by its placement: a teleport takes it along exactly.
  hub.SetBodyCenter({2, 0.92f, 0});
  scene.RunFrames(5);
  EXPECT_NEAR(body.HipsPosition().x, 2, 1e-4f);
  hub.SetRagdollActive(true);
  for (const auto& b : ragdoll.Rigidbodies()) EXPECT_FALSE(b->isKinematic()) << b->object().name();
  scene.RunSeconds(2);
  // The height is read two seconds after the bodies became simulated again, so a puppet that
  // collapsed when physics took over would fail here.
  EXPECT_GT(body.HeadHeight(), 1.25f) << "and it stands on where it was put";
}

TEST_F(RagdollControlTest, StartDyingLeavesTheBodyLimpForGood) {
  ragdoll.StartDying(&hub);
  EXPECT_TRUE(body.physics->IsKnockedOut());
  // Four seconds give the body time to fall and would also expose a recovery from the knock-out,
  // which is why the flag is read again afterwards.
  scene.RunSeconds(4);
  EXPECT_TRUE(body.physics->IsKnockedOut());
  EXPECT_LT(body.HeadHeight(), 0.8f);
}

TEST_F(RagdollControlTest, AnImpulsePushesOnlyTheNamedMuscleGroup) {
  EXPECT_EQ(game::MuscleGroupOf("LeftHand"), game::RagdollMuscleGroup::Hand);
  EXPECT_EQ(game::MuscleGroupOf("LeftArmHand"), game::RagdollMuscleGroup::Hand);
  EXPECT_EQ(game::MuscleGroupOf("RightForeArm"), game::RagdollMuscleGroup::Arm);
  EXPECT_EQ(game::MuscleGroupOf("LeftUpLeg"), game::RagdollMuscleGroup::Leg);
  EXPECT_EQ(game::MuscleGroupOf("Spine2"), game::RagdollMuscleGroup::Spine);
  EXPECT_EQ(game::MuscleGroupOf("Hips"), game::RagdollMuscleGroup::Hips);
  engine::Rigidbody* hand = body.hips->findDeep("RightArmHand")->getComponent<engine::Rigidbody>();
  engine::Rigidbody* foot = body.rightFoot->getComponent<engine::Rigidbody>();
  // The puppet has been spawned but not stepped to rest, so both velocities are recorded first and
  // the hand is judged by its change alone.
  const engine::Vector3 handBefore = hand->velocity(), footBefore = foot->velocity();
  ragdoll.ReceiveRagdollImpulse(game::RagdollImpulseData({1, 0, 0}, static_cast<int32_t>(game::RagdollMuscleGroup::Hand), 2));
  // An impulse changes velocity by impulse / mass, so multiplying the change by the mass gives the
  // impulse back whatever the hand weighs: 1 * 2 * 3 = 6. No frame runs in between, which shows
  // the push is applied inside the call.
  EXPECT_NEAR((hand->velocity() - handBefore).x * hand->mass(), 6, 1e-3f) << "direction * force * 3";
  EXPECT_EQ(foot->velocity(), footBefore);
  ragdoll.ReceiveRagdollImpulse(game::RagdollImpulseData({1, 0, 0}, 42, 2));  // no such group: nothing, no failure
}

TEST_F(RagdollControlTest, TheDraggableSwitchIsAFlag) {
  EXPECT_TRUE(ragdoll.IsDraggable());
  hub.SetDraggable(false);
  EXPECT_FALSE(ragdoll.IsDraggable());
}

// The other ragdoll component on the same real puppet.
class PuppetRagdollControlTest : public RagdollControlTest {
 protected:
  // The component is added from code, so its links to the hub and the collision control are filled
  // in by hand. The model is handed over last, and the tests then expect 16 muscles from it.
  PuppetRagdollControlTest() {
    other._playerControl = &hub;
    other._collisionControl = hub._collisionControl.get();
    other.SetModel(*body.model);
  }
  // This initialiser runs after the base fixture is built, so the hub's object already exists, and
  // before the constructor body that fills in the links.
  game::RagdollControl& other = hub.object().addComponent<game::RagdollControl>();
  engine::ScopedLogCapture log;
};

TEST_F(PuppetRagdollControlTest, StartDyingWritesItAndKillsThePuppet) {
  EXPECT_EQ(other.muscles.size(), 16u);
  other.StartDying(&hub);
  EXPECT_EQ(log->count("StartDying"), 1u);
  scene.RunSeconds(3);
  EXPECT_TRUE(body.physics->IsKnockedOut());
  EXPECT_LT(body.HeadHeight(), 0.8f);
  // On this component the two switches are expected to throw, unlike the hub's own ragdoll, where
  // both calls work.
  EXPECT_THROW(other.SetRagdollEnable(false), game::NotImplementedError);
  EXPECT_THROW(other.SetDraggable(false), game::NotImplementedError);
}

TEST_F(PuppetRagdollControlTest, AnImpulseReachesTheGroupsMusclesAtTheEndOfTheFrame) {
  engine::SceneObject* handPart = body.hips->findDeep("RightArmHand");
  ASSERT_NE(handPart, nullptr);
  engine::Rigidbody* hand = handPart->getComponent<engine::Rigidbody>();
  engine::Rigidbody* foot = body.rightFoot->getComponent<engine::Rigidbody>();
  ASSERT_NE(hand, nullptr);
  // The later checks read plain velocities rather than changes, so the puppet must first come to
  // rest.
  scene.RunSeconds(1);  // standing still
  const engine::Vector3 handBefore = hand->velocity();
  other.ReceiveRagdollImpulse(game::RagdollImpulseData({1, 0, 0}, static_cast<int32_t>(game::RagdollMuscleGroup::Hand), 2));
  EXPECT_EQ(log->count("ReceiveRagdollImpulse"), 1u);
  EXPECT_EQ(hand->velocity(), handBefore) << "not before the end of the frame";
  // Pushed after the frame's physics, so the whole impulse shows when the frame is over.
  scene.RunFrames(1);
  // The tolerance is a wide 1.0 because the hand also keeps whatever motion the frame's own
  // physics gave it before the push of 6 arrived.
  EXPECT_NEAR(hand->velocity().x * hand->mass(), 6, 1.0f) << "direction * force * 3";
  EXPECT_LT(std::abs(foot->velocity().x), 0.2f);
}

}  // namespace
