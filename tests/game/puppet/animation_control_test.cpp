// The animation door of the real puppet: which controllers it takes from the model,
// the events it relays, the triggers it sets, and the walk pushes of the walk clip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ik/aim_ik.h"
#include "engine/physics/rigidbody.h"
#include "game/puppet/animation_control.h"
#include "game/puppet/ragdoll_animator_binder.h"
#include "puppet_scene.h"

using namespace puppet_test;

namespace {

// The members build on each other in declaration order: the scene spawns the puppet, the body
// wraps it, and the control and the skeleton are taken from it. The tests send messages straight
// to the skeleton's object, the way events of a playing clip would arrive, so no clip has to reach
// a certain time.
class AnimationControlTest : public ::testing::Test {
 protected:
  PuppetScene scene;
  game::PlayerControl& hub = scene.Spawn();
  PuppetBody body{hub};
  game::AnimationControl& control = *dynamic_cast<game::AnimationControl*>(hub._animationControl.get());
  engine::SceneObject& skeleton = *body.model->find("Animated");
};

TEST_F(AnimationControlTest, TakesTheBodyAndRagdollControllersFromTheModel) {
  ASSERT_NE(control.GetAnimator(), nullptr);
  EXPECT_EQ(&control.GetAnimator()->object(), &skeleton) << "the second animator: the hidden skeleton's";
  ASSERT_NE(control.GetRagdollAnimator(), nullptr);
  EXPECT_EQ(&control.GetRagdollAnimator()->object(), body.hips) << "the one beside the skeleton binder";
  // The ragdoll's controller starts switched off and is enabled later through the hub.
  EXPECT_FALSE(control.GetRagdollAnimator()->enabled());
  ASSERT_NE(hub.aimIK(), nullptr);
  EXPECT_FALSE(hub.aimIK()->enabled()) << "the aim solver is switched off at once";
  EXPECT_EQ(hub.animator(), control.GetAnimator());
}

TEST_F(AnimationControlTest, TheDieEventIsRelayedByNameBeforeTheDieEvent) {
  std::vector<std::string> heard;
  control.AnimationEventCall.subscribe(this, [&](const std::string& name) { heard.push_back("call " + name); });
  control.AnimationEventDie.subscribe(this, [&] { heard.push_back("die"); });
  skeleton.sendMessage("Hit");
  skeleton.sendMessage("FootL");  // foot marks are ignored
  skeleton.sendMessage("Die");
  // Comparing the whole list checks three things at once: the order of the two reports for Die,
  // that Hit is relayed by name only, and that FootL leaves no trace.
  EXPECT_EQ(heard, (std::vector<std::string>{"call Hit", "call Die", "die"}));
}

TEST_F(AnimationControlTest, AHealthChangeSetsHitAndOtherAttributesDoNot) {
  engine::Animator& animator = *control.GetAnimator();
  control.AttributeChanged("money", "0", "5");
  EXPECT_FALSE(animator.getBool("Hit"));
  // The health goes up from 50 to 60 here, so the flinch depends on the attribute's name and not
  // on the direction of the change.
  control.AttributeChanged("health", "50", "60");
  EXPECT_TRUE(animator.getBool("Hit")) << "rising health flinches too";
  // Setting the trigger does not change the state by itself; the animator needs frames to carry
  // out the transition. Layer 1 plays the flinch while layer 0 keeps the body's state.
  scene.RunFrames(3);
  EXPECT_EQ(animator.getCurrentStateInfo(1).name, "Hit") << "the flinch plays on its own layer";
  EXPECT_EQ(animator.getCurrentStateInfo(0).name, "Idle") << "over the body's state";
  control.PlayerStartDying();
  scene.RunFrames(2);
  EXPECT_EQ(animator.getCurrentStateInfo(0).name, "Die");
}

TEST_F(AnimationControlTest, PlayStateReachesTheControllersThatHaveTheState) {
  // The hub passes the name to both controllers. One without that state must stay where it is, so
  // a caller need not know which controller has it.
  hub.PlayState("Walk");
  EXPECT_EQ(control.GetAnimator()->getCurrentStateInfo(0).name, "Walk");
  EXPECT_EQ(control.GetRagdollAnimator()->getCurrentStateInfo(0).name, "Empty") << "it has no such state";
  hub.SetRagdollAnimatorEnabled(true);
  EXPECT_TRUE(control.GetRagdollAnimator()->enabled());
}

TEST_F(AnimationControlTest, DisposeStopsTheRelays) {
  int heard = 0;
  control.AnimationEventCall.subscribe(this, [&](const std::string&) { ++heard; });
  // The subscriber above stays registered, so its silence shows that the control no longer listens
  // to the skeleton. GetAnimator returns null from here on.
  control.Dispose();
  skeleton.sendMessage("Die");
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(control.GetAnimator(), nullptr);
}

TEST_F(AnimationControlTest, WalkEventsKickTheFeetUnlessTheBodyIsKnockedOut) {
  engine::Rigidbody* left = body.leftFoot->getComponent<engine::Rigidbody>();
  engine::Rigidbody* right = body.rightFoot->getComponent<engine::Rigidbody>();
  const engine::Vector3 before = left->velocity(), rightBefore = right->velocity();
  skeleton.sendMessage("KickLeftLegForward");
  // Velocity change times mass gives the impulse, which makes the expected numbers independent of
  // how heavy the foot is. No frame runs in between, so gravity and joints add nothing.
  const engine::Vector3 kick = (left->velocity() - before) * left->mass();
  EXPECT_NEAR(kick.y, 2, 1e-3f);
  EXPECT_NEAR(engine::dot(kick, body.Facing()), 1.5f, 1e-3f) << "forward along the facing direction";
  EXPECT_EQ(right->velocity(), rightBefore);
  skeleton.sendMessage("KickRightLegBack");
  EXPECT_NEAR((right->velocity() - rightBefore).y * right->mass(), -1.5f, 1e-3f);
  hub.KnockOut(1);
  // Read again instead of reusing the first value, because the backward kick of the right leg also
  // pushed the left foot up. While the body is knocked out the next event must leave this velocity
  // exactly as it is.
  const engine::Vector3 limp = left->velocity();
  skeleton.sendMessage("KickLeftLegUp");
  EXPECT_EQ(left->velocity(), limp);
}

TEST_F(AnimationControlTest, EachWalkEventPushesItsFeetOrSpineAndNothingWhileStaggered) {
  // An impulse split into its part along the facing direction and its vertical part.
  struct Push {
    float forward, up;
  };
  struct Case {
    const char* event;
    Push left, right;
    float spineUp;
  };
  // Expected impulses for left foot, right foot and spine. The backward kicks involve both feet:
  // KickLeftLegBack pushes the left foot by -0.9 forward and -1.5 up, while the right foot gets
  // 2.5 up.
  const Case cases[] = {
      {"KickLeftLegForward", {1.5f, 2}, {0, 0}, 0},     {"KickRightLegForward", {0, 0}, {1.5f, 2}, 0},
      {"KickLeftLegUp", {0, 3}, {0, 0}, 0},             {"KickRightLegUp", {0, 0}, {0, 3}, 0},
      {"KickLeftLegBack", {-0.9f, -1.5f}, {0, 2.5f}, 0}, {"KickRightLegBack", {0, 2.5f}, {-0.9f, -1.5f}, 0},
      {"PushSpineUp", {0, 0}, {0, 0}, 8.5f},            {"PushSpineUpSlightly", {0, 0}, {0, 0}, 2.5f},
  };
  engine::Rigidbody* left = body.leftFoot->getComponent<engine::Rigidbody>();
  engine::Rigidbody* right = body.rightFoot->getComponent<engine::Rigidbody>();
  engine::SceneObject* spinePart = body.hips->findDeep("Spine1");
  ASSERT_NE(spinePart, nullptr);
  engine::Rigidbody* spine = spinePart->getComponent<engine::Rigidbody>();
  ASSERT_NE(spine, nullptr);
  // The free pass has to come first, since the stagger is never lifted in this test. No frame runs
  // either, so its time cannot run out between the cases.
  for (const bool staggered : {false, true}) {
    if (staggered) body.physics->Stagger(2);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.event) + (staggered ? " (staggered)" : ""));
      // The pushes add up from case to case because nothing resets the bodies, so each case
      // measures from the velocities it starts with.
      const engine::Vector3 l0 = left->velocity(), r0 = right->velocity(), s0 = spine->velocity();
      skeleton.sendMessage(c.event);
      const engine::Vector3 l = (left->velocity() - l0) * left->mass();
      const engine::Vector3 r = (right->velocity() - r0) * right->mass();
      const engine::Vector3 sp = (spine->velocity() - s0) * spine->mass();
      // Scales every expected value to zero for the staggered pass, so one table serves both.
      const float on = staggered ? 0.0f : 1.0f;
      EXPECT_NEAR(engine::dot(l, body.Facing()), c.left.forward * on, 1e-3f);
      EXPECT_NEAR(l.y, c.left.up * on, 1e-3f);
      EXPECT_NEAR(engine::dot(r, body.Facing()), c.right.forward * on, 1e-3f);
      EXPECT_NEAR(r.y, c.right.up * on, 1e-3f);
      EXPECT_NEAR(sp.y, c.spineUp * on, 1e-3f);
      // The spine is pushed straight up, with nothing sideways.
      EXPECT_NEAR(sp.x, 0, 1e-3f);
    }
  }
}

TEST_F(AnimationControlTest, TheBinderKeepsTheSkeletonAtThePelvis) {
  hub.SetBodyCenter({3, 0.92f, -2});  // a teleport moves the binder's object, the pelvis
  scene.RunFrames(1);
  auto* binder = body.hips->getComponent<game::RagdollAnimatorBinder>();
  ASSERT_NE(binder, nullptr);
  // The skeleton must match the pelvis almost exactly, whereas the pelvis may be up to 0.1 from
  // the requested point, as the simulated body can move during the frame.
  EXPECT_LT(engine::distance(skeleton.transform().position(), body.HipsPosition()), 1e-4f);
  EXPECT_LT(engine::distance(body.HipsPosition(), {3, 0.92f, -2}), 0.1f) << "the body came along";
}

}  // namespace
