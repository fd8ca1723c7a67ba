// Joints on real Bullet worlds: breaking at the limit and not below, live limits,
// spring bands, and the driven chain that active ragdolls are made of.
#include <gtest/gtest.h>

#include "chain_scene.h"
#include "engine/physics/detail/bullet_state.h"
#include "physics_test_support.h"

using namespace physics_test;

namespace {

class JointsTest : public ::testing::Test, public PhysicsFixture {
 protected:
  // A 2 kg box hanging from a fixed joint to the world at its top face.
  FixedJoint& hangingBox(float breakForce, float breakTorque = kInfinity, Vector3 anchor = {0, 0.5f, 0}) {
    SceneObject& o = box("Weight", {0, 5, 0}, {1, 1, 1}, 2);
    o.getComponent<Rigidbody>()->setAngularDrag(0);
    listen(o, "weight");
    auto& j = o.addComponent<FixedJoint>();
    j.anchor = anchor;
    j.breakForce = breakForce;
    j.breakTorque = breakTorque;
    return j;
  }
  static constexpr float kWeight = 2 * 9.81f;
};

TEST_F(JointsTest, FixedJointBreaksAboveItsForceAndNotBelow) {
  struct Case {
    float breakForce;
    bool breaks;
  } cases[] = {{kWeight * 1.1f, false}, {kWeight * 0.9f, true}, {kInfinity, false}, {0.001f, true}};
  for (const Case& c : cases) {
    journal.clear();
    FixedJoint& joint = hangingBox(c.breakForce);
    Ref<FixedJoint> ref(joint);
    SceneObject& weight = joint.object();
    steps(50);
    EXPECT_EQ(count("weight.break"), c.breaks ? 1u : 0u) << c.breakForce;
    EXPECT_EQ(static_cast<bool>(ref), !c.breaks) << "a broken joint is removed";
    if (c.breaks) {
      EXPECT_FLOAT_EQ(weight.getComponent<Listener>()->lastBreakForce, c.breakForce);
      EXPECT_LT(weight.transform().position().y, 4);  // falls once free
    } else {
      EXPECT_NEAR(weight.transform().position().y, 5, 0.01f);
      EXPECT_NEAR(joint.currentForce().length(), kWeight, 0.05f * kWeight);
    }
    world.destroy(weight);
  }
}

TEST_F(JointsTest, BreakTorqueIsMeasuredAtTheAnchor) {
  // Held at a point 1 m to the side of the centre: the joint carries m g x 1 m of torque.
  FixedJoint& holds = hangingBox(kInfinity, kWeight * 1.2f, {1, 0, 0});
  steps(30);
  EXPECT_TRUE(holds.isActive());
  EXPECT_NEAR(holds.currentTorque().length(), kWeight, 0.1f * kWeight);
  world.destroy(holds.object());
  FixedJoint& breaks = hangingBox(kInfinity, kWeight * 0.8f, {1, 0, 0});
  Ref<FixedJoint> ref(breaks);
  steps(30);
  EXPECT_FALSE(ref);
  EXPECT_EQ(count("weight.break"), 1u);
}

TEST_F(JointsTest, BreakLimitsChangeOnALiveJoint) {
  FixedJoint& joint = hangingBox(kInfinity);
  Ref<FixedJoint> ref(joint);
  steps(20);
  ASSERT_TRUE(ref);
  joint.breakTorque = 0.001f;  // torque-free load: still holds on torque
  joint.breakForce = kInfinity;
  steps(20);
  ASSERT_TRUE(ref);
  joint.breakForce = 0.001f;
  steps(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(count("weight.break"), 1u);
}

TEST_F(JointsTest, AJointFollowsItsBodiesAsTheyComeChangeAndGo) {
  // A joint on an object that has no body yet waits for one.
  SceneObject& weight = world.createObject("Weight");
  weight.transform().setPosition({0, 5, 0});
  weight.addComponent<BoxCollider>();
  auto& joint = weight.addComponent<FixedJoint>();
  steps(2);
  EXPECT_FALSE(joint.isActive());
  weight.addComponent<Rigidbody>().setMass(2);
  steps(30);
  EXPECT_TRUE(joint.isActive());
  EXPECT_NEAR(weight.transform().position().y, 5, 0.01f);  // held to the world

  // A new connected body on the live joint: made again with it at the next step,
  // even with queries (which bring changes in) between the change and the step.
  SceneObject& lift = box("Lift", {3, 5, 0});
  lift.getComponent<Rigidbody>()->setIsKinematic(true);
  steps(1);
  joint.connectedBody = lift.getComponent<Rigidbody>();
  EXPECT_FALSE(Physics::raycast(world, {0, 20, 0}, Vector3::down(), 2.0f));
  steps(1);
  EXPECT_TRUE(joint.isActive());
  for (int i = 0; i < 50; ++i) {
    lift.transform().setPosition({3, 5 + 0.04f * static_cast<float>(i + 1), 0});
    steps(1);
  }
  EXPECT_NEAR(weight.transform().position().y, 7, 0.05f);  // carried up by the lift

  // The connected body gone: held to the world where it is.
  world.destroy(lift);
  steps(30);
  EXPECT_TRUE(joint.isActive());
  EXPECT_NEAR(weight.transform().position().y, 7, 0.05f);
  // Its own body gone: the joint is out of the world until a body comes back.
  world.destroy(*weight.getComponent<Rigidbody>());
  steps(1);
  EXPECT_FALSE(joint.isActive());
  EXPECT_EQ(physics.jointCount(), 0u);
}

TEST_F(JointsTest, SpringJointPullsOnlyOutsideItsDistanceBand) {
  SceneObject& dragger = world.createObject("Dragger");
  dragger.transform().setPosition({0, 5, 0});
  dragger.addComponent<Rigidbody>().setIsKinematic(true);
  SceneObject& held = box("Held", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, 1);
  auto& spring = dragger.addComponent<SpringJoint>();
  spring.spring = 100;
  spring.damper = 5;
  spring.maxDistance = 0.1f;
  spring.connectedBody = held.getComponent<Rigidbody>();
  spring.autoConfigureConnectedAnchor = false;
  spring.connectedAnchor = {0, 0, 0};
  held.getComponent<Rigidbody>()->setUseGravity(false);
  // Inside the band: no force.
  held.transform().setPosition({0.05f, 5, 0});
  steps(10);
  EXPECT_NEAR(held.getComponent<Rigidbody>()->velocity().length(), 0, 1e-4f);
  // Drag away: it follows and settles at the band's edge behind the dragger.
  for (int i = 0; i < 300; ++i) {
    dragger.transform().setPosition({0.005f * static_cast<float>(std::min(i, 200)), 5, 0});
    steps(1);
  }
  // It followed the dragger 1 m and stays within reach of the band.
  const float gap = distance(held.transform().position(), dragger.transform().position());
  EXPECT_LT(gap, 0.13f);
  EXPECT_GT(held.transform().position().x, 0.8f);
  // Gravity on: hangs 0.1 + m g / k below.
  held.getComponent<Rigidbody>()->setUseGravity(true);
  steps(300);
  EXPECT_NEAR(dragger.transform().position().y - held.transform().position().y, 0.1f + 9.81f / 100, 0.02f);
}

TEST_F(JointsTest, DrivenChainSettlesOnItsTarget) {
  Physics::setGravity(world, {0, 0, 0});
  struct Case {
    int parts;
    int steps;
    float tolerance;  // degrees
  } cases[] = {{5, 600, 1.0f}, {15, 4000, 3.0f}};
  for (const Case& c : cases) {
    Chain chain = makeChain(world, c.parts, {0, 10, 0});
    chain.setStrength(1);
    const Quaternion target = Quaternion::angleAxis(20, {0, 0, 1});
    chain.setTarget(target);
    steps(c.steps);
    // start is straight, so the goal is inverse(target) at every joint
    EXPECT_LT(chain.worstError(inverse(target)), c.tolerance) << c.parts << " parts";
    EXPECT_LT(chain.fastestSpin(), 0.5f) << c.parts << " parts";
    for (SceneObject* p : chain.parts) world.destroy(*p);
  }
}

TEST_F(JointsTest, DrivenChainStaysStableUnderGravityAndPushesAtFullAndOnePercentStrength) {
  for (float strength : {1.0f, 0.01f}) {
    Chain chain = makeChain(world, 15, {0, 10, 0});
    chain.setStrength(strength);
    chain.setTarget(Quaternion::angleAxis(10, {1, 0, 0}));
    for (int i = 0; i < 300; ++i) {
      if (i % 50 == 0) chain.parts.back()->getComponent<Rigidbody>()->addForce({3, 0, 0}, ForceMode::Impulse);
      steps(1);
    }
    steps(300);
    for (size_t i = 1; i < chain.parts.size(); ++i) {
      // Still joined: each part's top stays at the part above's bottom.
      const Vector3 top = chain.parts[i]->transform().transformPoint({0, 0.2f, 0});
      const Vector3 above = i == 1 ? chain.parts[0]->transform().position()
                                   : chain.parts[i - 1]->transform().transformPoint({0, -0.2f, 0});
      EXPECT_LT(distance(top, above), 0.05f) << "part " << i << " strength " << strength;
    }
    EXPECT_LT(chain.fastestSpin(), 5.0f) << "strength " << strength;
    for (SceneObject* p : chain.parts) world.destroy(*p);
  }
  // A short limb under gravity holds its pose at full strength.
  Chain limb = makeChain(world, 3, {5, 10, 0});
  limb.setStrength(1);
  limb.setTarget(Quaternion::angleAxis(20, {0, 0, 1}));
  steps(400);
  EXPECT_LT(limb.worstError(inverse(Quaternion::angleAxis(20, {0, 0, 1}))), 3.0f);
}

TEST_F(JointsTest, DrivenChainIsDeterministic) {
  // Two worlds stepped in turn must end bit for bit alike.
  PhysicsFixture other;
  Chain a = makeChain(world, 15, {0, 10, 0});
  Chain b = makeChain(other.world, 15, {0, 10, 0});
  for (Chain* c : {&a, &b}) {
    c->setStrength(0.5f);
    c->setTarget(Quaternion::angleAxis(35, {1, 0.3f, 0}));
  }
  for (int i = 0; i < 300; ++i) {
    if (i % 40 == 0) {
      a.parts[8]->getComponent<Rigidbody>()->addForce({1, 0, 2}, ForceMode::Impulse);
      b.parts[8]->getComponent<Rigidbody>()->addForce({1, 0, 2}, ForceMode::Impulse);
    }
    steps(1);
    other.steps(1);
  }
  EXPECT_EQ(a.hash(), b.hash());
  EXPECT_NE(a.hash(), Chain{}.hash());
}

TEST_F(JointsTest, ADriveActsOnABodyTurnedByItsPlacementInTheVeryNextStep) {
  Physics::setGravity(world, {0, 0, 0});
  Chain chain = makeChain(world, 1, {0, 10, 0});
  chain.setStrength(1);  // holding the start pose
  steps(50);
  SceneObject& part = *chain.parts[1];
  ASSERT_LT(part.getComponent<Rigidbody>()->angularVelocity().length(), 0.01f);
  // Turned away from the pose the drive holds: the very next step's motor rows pull it
  // back, aiming to close beta = k dt / (d + k dt) of the 40 degrees in that step.
  part.transform().setRotation(Quaternion::angleAxis(40, {1, 0, 0}) * part.transform().rotation());
  steps(1);
  auto& constraint = static_cast<btGeneric6DofSpring2Constraint&>(*chain.joints[0]->state()->constraint);
  float aim = 0;
  for (int axis = 0; axis < 3; ++axis) aim = std::max(aim, std::fabs(constraint.getRotationalLimitMotor(axis)->m_targetVelocity));
  const float beta = 2000 * 0.01f / (100 + 2000 * 0.01f);
  EXPECT_NEAR(aim, beta * 40 * kDeg2Rad / 0.01f, 0.5f);
}

TEST_F(JointsTest, JointLimitsHoldAgainstTheDrive) {
  Physics::setGravity(world, {0, 0, 0});
  Chain chain = makeChain(world, 1, {0, 10, 0});
  ConfigurableJoint& limited = *chain.joints[0];  // not made until the first step
  limited.angularXMotion = JointMotion::Limited;
  limited.lowAngularXLimit = -15;
  limited.highAngularXLimit = 15;
  limited.angularYMotion = limited.angularZMotion = JointMotion::Locked;
  limited.angularXDrive = {500, 10, kInfinity};
  limited.targetRotation = Quaternion::angleAxis(60, {1, 0, 0});
  steps(200);
  const Quaternion rel = inverse(chain.parts[0]->transform().rotation()) * chain.parts[1]->transform().rotation();
  EXPECT_NEAR(angle(rel, Quaternion{}), 15, 0.5f);
}

}  // namespace
