// The body support components on small real physics scenes: each one on a lone body
// (no gravity unless it matters), stepped frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/puppet/face_target.h"
#include "game/puppet/follow_animation.h"
#include "game/puppet/follow_animation_slerp.h"
#include "game/puppet/forward_movement_force.h"
#include "game/puppet/googly_eye_fake_joint.h"
#include "game/puppet/high_five_arm.h"
#include "game/puppet/hold_upright.h"
#include "game/puppet/limit_velocity_based_on_direction.h"
#include "game/puppet/maintain_vertical_alignment.h"
#include "game/puppet/puppet_body_types.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Puts one support component at a time on a simple body, runs the world in fixed steps and
// compares the resulting velocity, drag or rotation with a value worked out by hand. Parts float
// without gravity or angular drag by default, so motion that appears comes from the component
// under test. The follower tests extend this with two jointed parts and a separate skeleton of
// plain objects whose bone rotations the joint has to copy. Some formulas are also called
// directly, before or instead of being observed through physics.
class SupportComponents : public ::testing::Test {
 protected:
  SupportComponents() {
    game::registerPuppetBodyTypes();
    // The physics settings are static and outlive a test, so they are reset before each world gets
    // its physics; otherwise one test's settings would carry over to the next.
    engine::Physics::resetSettings();
    engine::installPhysics(world);
  }

  // A 2 kg box body, floating unless `gravity`.
  engine::SceneObject& Part(const char* name, Vector3 position, bool gravity = false) {
    engine::SceneObject& o = world.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<engine::BoxCollider>().setSize({0.3f, 0.3f, 0.3f});
    auto& rb = o.addComponent<engine::Rigidbody>();
    rb.setMass(2);
    rb.setUseGravity(gravity);
    // Without drag a turning part would swing past its goal again and again, so the tests that
    // wait for a part to settle raise this value themselves.
    rb.setAngularDrag(0);
    return o;
  }
  // Each step is 1/60 s, so 60 frames are one second and 30 are half a second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.runFrame(1.0f / 60.0f);
  }

  engine::World world;
};

TEST_F(SupportComponents, DragDependsOnHowTheBodyMovesAgainstItsFacing) {
  engine::SceneObject& torso = Part("Torso", {0, 5, 0});
  auto& limit = torso.addComponent<game::LimitVelocityBasedOnDirection>();
  // The table fits a straight fall from 6 at a = 0.1 to 0 at a = 0.4: halfway, at 0.25, it gives
  // 3. Outside that range the result is held, so -1 still gives 6 and 0.5 still gives 0.
  struct Case {
    float a, drag;
  } table[] = {{0.25f, 3}, {0.5f, 0}, {0, 6}, {-1, 6}, {0.4f, 0}, {0.1f, 6}};
  for (const Case& c : table) EXPECT_NEAR(limit.DragFor(c.a), c.drag, 1e-4f) << "a = " << c.a;
  limit.extraSpineDrag = 1;
  // The multiplier scales only the part that depends on direction, and the extra drag is added on
  // top: 6 * 0.5 + 1 = 4 at a = 0, and 0 * 0.5 + 1 = 1 at a = 0.9.
  limit.limitVelocityM = 0.5f;
  EXPECT_NEAR(limit.DragFor(0), 1 + 3, 1e-4f);
  EXPECT_NEAR(limit.DragFor(0.9f), 1, 1e-4f);
  // On the body: moving sideways is braked, moving forward is free.
  auto* body = torso.getComponent<engine::Rigidbody>();
  // The torso is not rotated and faces +z. Velocity along x is square to that, so a = 0 and the
  // drag is 4; velocity along z gives a = 1 and leaves only the extra 1.
  body->setVelocity({2, 0, 0});
  Frames(1);
  EXPECT_NEAR(body->drag(), 1 + 3, 1e-3f);
  body->setVelocity({0, 0, 2});
  Frames(1);
  EXPECT_NEAR(body->drag(), 1, 1e-3f);
}

// v += (forward * |v| - v) * share: a blend toward the facing at the current speed (so
// a sharp turn also loses some speed on the way).
TEST_F(SupportComponents, TheDifferenceForceTurnsTheVelocityTowardTheFacing) {
  engine::SceneObject& torso = Part("Torso", {0, 5, 0});
  auto& limit = torso.addComponent<game::LimitVelocityBasedOnDirection>();
  // The drag term is switched off so that the speed lost below comes from the turning itself.
  limit._drag = 0;
  limit._differenceForce = 20;
  auto* body = torso.getComponent<engine::Rigidbody>();
  // This starts 90 degrees away from the facing, the case where blending straight across costs a
  // clear part of the speed of 3.
  body->setVelocity({3, 0, 0});
  Frames(30);
  const Vector3 v = body->velocity();
  EXPECT_GT(v.z, 0.999f * v.length()) << "now along the facing";
  EXPECT_GT(v.length(), 1);
  EXPECT_LT(v.length(), 3);
  // Here the velocity is only about 6 degrees off the facing, so the blend cuts almost nothing
  // from the starting speed of about 3.015.
  body->setVelocity({0.3f, 0, 3});
  Frames(30);
  EXPECT_NEAR(body->velocity().length(), std::hypot(0.3f, 3), 0.02f) << "a small turn keeps the speed";
}

TEST_F(SupportComponents, ForwardForceBelowAThousandthDoesNothing) {
  engine::SceneObject& a = Part("Weak", {0, 5, 0});
  engine::SceneObject& b = Part("Strong", {5, 5, 0});
  a.transform().setRotation(Quaternion::fromEuler(30, 90, 0));  // facing +x, nose down
  b.transform().setRotation(Quaternion::fromEuler(30, 90, 0));
  // The value sits exactly on the threshold, and the limit itself still counts as too weak: the
  // velocity must stay exactly zero, not merely small.
  a.addComponent<game::ForwardMovementForce>().forwardForce = 0.001f;
  b.addComponent<game::ForwardMovementForce>().forwardForce = 20;
  Frames(60);
  EXPECT_EQ(a.getComponent<engine::Rigidbody>()->velocity(), Vector3{});
  const Vector3 v = b.getComponent<engine::Rigidbody>()->velocity();
  // Pushing along the tilted nose instead would give x about 8.7 (10 * cos 30) and y about -5, so
  // these two checks together prove the direction was flattened and brought back to full length.
  EXPECT_NEAR(v.x, 10, 0.2f) << "20 N for 1 s on 2 kg, along the flattened facing";
  EXPECT_NEAR(v.y, 0, 1e-3f);
}

TEST_F(SupportComponents, HoldUprightTurnsThePartUpWithoutPushingIt) {
  engine::SceneObject& torso = Part("Torso", {0, 5, 0});
  torso.transform().setRotation(Quaternion::angleAxis(60, {1, 0, 0}));
  // Angular drag takes the swing out of the turn, so that after five seconds the part rests near
  // upright instead of passing through it.
  torso.getComponent<engine::Rigidbody>()->setAngularDrag(4);
  torso.addComponent<game::HoldUpright>().force = 3;
  Frames(300);
  EXPECT_LT(engine::angle(torso.transform().up(), Vector3::up()), 3);
  // The part floats freely, so even a small net force over 300 frames would show up as a shift in
  // position.
  EXPECT_LT(engine::distance(torso.transform().position(), {0, 5, 0}), 1e-3f) << "a pure turn";
  EXPECT_FLOAT_EQ(torso.getComponent<engine::Rigidbody>()->maxAngularVelocity(), 100);
}

TEST_F(SupportComponents, FaceTargetTurnsThePartTowardTheWantedDirection) {
  engine::SceneObject& torso = Part("Torso", {0, 5, 0});
  torso.getComponent<engine::Rigidbody>()->setAngularDrag(4);
  auto& face = torso.addComponent<game::FaceTarget>();
  face.faceDirection = true;
  // With a unit vector the dot product below is the cosine of the remaining angle; 0.998 allows
  // about 3.6 degrees.
  face.direction = Vector3{1, 0, 1}.normalized();
  face.force = 3;
  Frames(300);
  EXPECT_GT(engine::dot(torso.transform().forward(), face.direction), 0.998f);
  // Facing a target object instead.
  engine::SceneObject& target = world.createObject("Target");
  // The target lies straight behind the part's original facing and at the same height, so the
  // wanted direction is exactly -z.
  target.transform().setPosition({0, 5, -10});
  face.faceDirection = false;
  face.target = &target.transform();
  Frames(300);
  EXPECT_GT(engine::dot(torso.transform().forward(), {0, 0, -1}), 0.998f);
}

TEST_F(SupportComponents, AlignmentPullsOverTheFeetAfterAPauseAndRestartsItsRampWhenReEnabled) {
  // The feet average to (0, 0, 2), so from x = 1 the pull must point toward -x and +z. The five
  // units of height between them must not add a vertical part.
  engine::SceneObject& torso = Part("Torso", {1, 5, 0});
  engine::SceneObject& left = world.createObject("LeftFoot");
  engine::SceneObject& right = world.createObject("RightFoot");
  left.transform().setPosition({-0.5f, 0, 2});
  right.transform().setPosition({0.5f, 0, 2});
  auto& align = torso.addComponent<game::MaintainVerticalAlignment>();
  align.relativeTo = {&left.transform(), &right.transform()};
  align.alignmentForce = 0.05f;
  auto* body = torso.getComponent<engine::Rigidbody>();
  Frames(30);  // 0.5 s: still inside the pause
  EXPECT_EQ(body->velocity(), Vector3{});
  // During the pause the working force reads zero, while the configured 0.05 is kept in
  // originalAlignmentForce, as checked further down. Code that reads alignmentForce early sees the
  // ramp, not the setting.
  EXPECT_FLOAT_EQ(align.alignmentForce, 0);
  Frames(60);
  const Vector3 v = body->velocity();
  EXPECT_GT(v.z, 0) << "toward the feet";
  EXPECT_LT(v.x, 0);
  EXPECT_NEAR(v.y, 0, 1e-5f) << "horizontally only";
  EXPECT_NEAR(align.originalAlignmentForce, 0.05f, 1e-6f);
  align.setEnabled(false);
  align.setEnabled(true);
  // The floating torso keeps its speed after the component is switched off, so it is cleared here;
  // otherwise the exact zero below could not show that the pause started over.
  body->setVelocity({});
  Frames(30);
  EXPECT_EQ(body->velocity(), Vector3{}) << "the ramp starts again from zero";
}

// The pull is tuned per 60 Hz frame: at any frame rate a second of it gives the torso the
// same speed, and a frozen clock pulls nothing (no impulse is banked while paused).
TEST_F(SupportComponents, AlignmentGivesTheSamePullPerSecondAtEveryFrameRate) {
  // Every call builds its own torso and foot and runs the shared world for three seconds of frame
  // time, which covers the pause and part of the pull. The torso hangs directly above its foot in
  // x, so the whole pull shows up in z. The time scale is put back to 1 for the next call.
  auto speedAfter = [&](const char* name, float x, float frameTime, float timeScale) {
    engine::SceneObject& torso = Part(name, {x, 5, 0});
    engine::SceneObject& foot = world.createObject(std::string(name) + "Foot");
    foot.transform().setPosition({x, 0, 2});
    auto& align = torso.addComponent<game::MaintainVerticalAlignment>();
    align.relativeTo = {&foot.transform()};
    align.alignmentForce = 0.001f;  // weak: the torso barely moves, so the pull stays the same
    world.time().setTimeScale(timeScale);
    // Rounding matters because 3 divided by a float such as 1/30 can land just under 90, and plain
    // truncation would then drop a frame.
    const int frames = static_cast<int>(std::lround(3.0f / frameTime));
    for (int i = 0; i < frames; ++i) world.runFrame(frameTime);
    world.time().setTimeScale(1);
    return torso.getComponent<engine::Rigidbody>()->velocity().z;
  };
  const float at60 = speedAfter("At60", 0, 1.0f / 60, 1);
  // The other rates are compared with a tolerance relative to this speed, so it must be clearly
  // above zero or the comparison would prove nothing.
  EXPECT_GT(at60, 0.01f);
  // Each new torso goes ten units further along x (10, 20, 30), away from those already in the
  // world, which keep running with it.
  float x = 0;
  for (float frameTime : {1.0f / 30, 1.0f / 120, 1.0f / 200})
    EXPECT_NEAR(speedAfter("Other", x += 10, frameTime, 1), at60, 0.05f * at60) << "frame time " << frameTime;
  EXPECT_EQ(speedAfter("Frozen", -10, 1.0f / 60, 0), 0) << "nothing while time is frozen";
}

TEST_F(SupportComponents, NearestHighFiveArmWithinRange) {
  auto arm = [&](const char* name, Vector3 p) -> game::HighFiveArm& {
    engine::SceneObject& o = world.createObject(name);
    o.transform().setPosition(p);
    return o.addComponent<game::HighFiveArm>();
  };
  // Both ends of the search are open: distance 2 with range 2 is out, and so is a hand only 0.005
  // away from the asking point.
  game::HighFiveArm& atRange = arm("AtRange", {2, 0, 0});
  game::HighFiveArm& onTop = arm("OnTop", {0, 0, 0.005f});
  EXPECT_EQ(game::HighFiveArm::GetNearestWithin({}, 2), nullptr) << "exactly at the range, or on the hand, is ignored";
  // The order of these calls is the order of registration, which decides between this arm and the
  // next one, both at distance 1. The one at 1.5 is in range but further off.
  game::HighFiveArm& first = arm("First", {1, 0, 0});
  arm("SameDistance", {0, 1, 0});
  arm("Farther", {0, 0, 1.5f});
  EXPECT_EQ(game::HighFiveArm::GetNearestWithin({}, 2), &first) << "the first registered among equals";
  // Destroying the arm must also take it out of the search, so the other arm at distance 1 wins
  // next.
  world.destroy(first.object());
  EXPECT_EQ(game::HighFiveArm::GetNearestWithin({}, 2)->object().name(), "SameDistance");
  (void)atRange;
  (void)onTop;
}

// Two parts joined like a ragdoll limb, with a hidden skeleton of the same names.
class FollowerRig : public SupportComponents {
 protected:
  FollowerRig() {
    engine::SceneObject& parent = Part("UpperArm", {0, 5, 0});
    // The upper arm is kinematic and is not rotated, so it anchors the limb, and the forearm's
    // world rotation is also its rotation relative to the parent.
    parent.getComponent<engine::Rigidbody>()->setIsKinematic(true);
    child = &Part("ForeArm", {0, 4.6f, 0});
    auto& joint = child->addComponent<engine::ConfigurableJoint>();
    joint.connectedBody = parent.getComponent<engine::Rigidbody>();
    // The anchor is 0.2 above the forearm's centre: 4.6 + 0.2 = 4.8, halfway between the two
    // centres.
    joint.anchor = {0, 0.2f, 0};
    // With all three linear motions locked the forearm can only rotate about the anchor, and the
    // angular drives then pull it to the target rotation.
    joint.xMotion = joint.yMotion = joint.zMotion = engine::JointMotion::Locked;
    joint.angularXDrive = joint.angularYZDrive = {400, 20, engine::kInfinity};
    skeleton = &world.createObject("Skeleton");
    // The bones carry the same names as the physical parts but sit under the skeleton, which is
    // where a follower has to look for its match.
    engine::SceneObject& upper = world.createObject("UpperArm", skeleton);
    bone = &world.createObject("ForeArm", &upper);
    bone->transform().setLocalPosition({0, -0.4f, 0});
  }
  // The child's rotation relative to its parent part.
  Quaternion Relative() const { return child->transform().rotation(); }

  engine::SceneObject* child = nullptr;
  engine::SceneObject* skeleton = nullptr;
  engine::SceneObject* bone = nullptr;
};

TEST_F(FollowerRig, TheTargetFormulaTurnsTheJointToTheBonesLocalRotation) {
  // Solving start * inverse(target) = now gives target = inverse(now) * start. When the bone is
  // still in its starting pose this is the identity, which the second check covers.
  const Quaternion start = Quaternion::fromEuler(0, 0, 10);
  const Quaternion now = Quaternion::fromEuler(-40, 0, 10);
  // The drive's goal is start * inverse(target) in the joint frame: the bone's pose.
  EXPECT_LT(engine::angle(start * engine::inverse(game::FollowAnimation::TargetFor(now, start)), now), 1e-3f);
  EXPECT_LT(engine::angle(game::FollowAnimation::TargetFor(start, start), Quaternion::identity()), 1e-3f);
}

TEST_F(FollowerRig, TheJointFollowsTheAnimatedBone) {
  auto& follow = child->addComponent<game::FollowAnimation>();
  follow.followDummy = &skeleton->transform();
  // Created after its fields are set: components added from code run onCreate at once,
  // so find the bone again the way a template-made follower does.
  follow.onCreate();
  ASSERT_EQ(follow.followJoint.get(), &bone->transform());
  bone->transform().setLocalRotation(Quaternion::fromEuler(-50, 0, 0));
  // Two seconds let the spring bring the forearm to the pose before the angle is measured.
  Frames(120);
  EXPECT_LT(engine::angle(Relative(), Quaternion::fromEuler(-50, 0, 0)), 2);
}

TEST_F(FollowerRig, TheBlendingFollowerMovesTowardItsRigBoneByItsWeight) {
  auto& follow = child->addComponent<game::FollowAnimationSlerp>();
  follow.followDummy = &skeleton->transform();
  // The bone is looked up in onCreate, so it has to run again now that the skeleton is set.
  follow.onCreate();
  engine::SceneObject& rig = world.createObject("RigElbow");
  // The animated bone keeps its identity rotation throughout, so the weight alone decides the
  // pose: 0 gives 0 degrees, 1 gives -80 and 0.5 gives the halfway -40.
  rig.transform().setLocalRotation(Quaternion::fromEuler(-80, 0, 0));
  follow.slerpTransform = &rig.transform();
  Frames(60);
  EXPECT_LT(engine::angle(Relative(), Quaternion::identity()), 2) << "weight 0: the animation";
  follow.SetWeight(1);
  Frames(120);
  EXPECT_LT(engine::angle(Relative(), Quaternion::fromEuler(-80, 0, 0)), 2) << "weight 1: the rig";
  follow.SetWeight(0.5f);
  Frames(120);
  EXPECT_LT(engine::angle(Relative(), Quaternion::fromEuler(-40, 0, 0)), 2);
}

TEST_F(SupportComponents, AGooglyPupilSwingsWhenItsEyeIsShakenAndSettlesAtRest) {
  engine::SceneObject& eye = world.createObject("Eye");
  engine::SceneObject& pupil = world.createObject("Pupil", &eye);
  auto& googly = eye.addComponent<game::GooglyEyeFakeJoint>();
  googly._pupil = &pupil.transform();
  Frames(5);
  eye.transform().setRotation(Quaternion::angleAxis(20, {0, 0, 1}));  // tilted: gravity pulls the pupil round
  Frames(30);
  // Only the size of the speed counts here; the direction of the swing is left open.
  EXPECT_GT(std::fabs(googly._rotationSpeed), 1);
  // Twenty seconds leave ample time for the swing to die down.
  Frames(1200);
  EXPECT_LT(std::fabs(googly._rotationSpeed), 0.5f) << "damped";
  EXPECT_LT(engine::angle(eye.transform().up(), Vector3::up()), 5) << "hanging with gravity again";
}

}  // namespace
