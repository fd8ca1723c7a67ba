// The drive's target and torque formulas, with known rotations.
#include <gtest/gtest.h>

#include "engine/physics/joint_drive.h"

using namespace engine;

namespace {

void expectSameRotation(Quaternion a, Quaternion b, float degrees = 0.01f) { EXPECT_LT(angle(a, b), degrees); }

TEST(JointDriveTest, JointFrameMapsXToTheAxisAndYToTheSecondaryAxis) {
  const Quaternion f = jointFrame({0, 1, 0}, {0, 0, 1});
  EXPECT_LT(distance(f * Vector3::right(), Vector3::up()), 1e-5f);
  EXPECT_LT(distance(f * Vector3::up(), Vector3::forward()), 1e-5f);
  // Secondary axis not perpendicular: only its perpendicular part counts.
  const Quaternion g = jointFrame({1, 0, 0}, {1, 1, 0});
  EXPECT_LT(distance(g * Vector3::up(), Vector3::up()), 1e-5f);
  // Degenerate input still gives a rotation.
  EXPECT_NEAR(dot(jointFrame({0, 0, 0}, {0, 0, 0}), jointFrame({0, 0, 0}, {0, 0, 0})), 1, 1e-5f);
}

TEST(JointDriveTest, GoalIsStartTimesInverseTargetInTheJointFrame) {
  struct Case {
    Quaternion start, frame, target, goal;
  } cases[] = {
      // Identity target holds the start.
      {Quaternion::angleAxis(40, {0, 1, 0}), jointFrame({1, 0, 0}, {0, 1, 0}), Quaternion{}, Quaternion::angleAxis(40, {0, 1, 0})},
      // Joint frame is the body frame: the goal is the inverse target.
      {Quaternion{}, Quaternion{}, Quaternion::angleAxis(30, {1, 0, 0}), Quaternion::angleAxis(-30, {1, 0, 0})},
      // Primary axis along body y: a twist about joint x is a turn about body y.
      {Quaternion{}, jointFrame({0, 1, 0}, {0, 0, 1}), Quaternion::angleAxis(30, {1, 0, 0}), Quaternion::angleAxis(-30, {0, 1, 0})},
  };
  for (const Case& c : cases) expectSameRotation(driveGoal(c.start, c.frame, c.target), c.goal);
  // The puppet's rule: target = inverse(wanted) * start (joint frame = body frame)
  // makes the goal the wanted local rotation.
  const Quaternion start = Quaternion::fromEuler(10, 20, 30);
  const Quaternion wanted = Quaternion::fromEuler(-40, 5, 70);
  expectSameRotation(driveGoal(start, Quaternion{}, inverse(wanted) * start), wanted);
}

TEST(JointDriveTest, RotationErrorIsTheShortTurnAsAnAngleAxisVector) {
  const Vector3 e = rotationError(Quaternion{}, Quaternion::angleAxis(90, {0, 0, 1}));
  EXPECT_LT(distance(e, Vector3{0, 0, kPi / 2}), 1e-5f);
  // 270 degrees one way is 90 the other.
  const Vector3 back = rotationError(Quaternion{}, Quaternion::angleAxis(270, {0, 0, 1}));
  EXPECT_LT(distance(back, Vector3{0, 0, -kPi / 2}), 1e-4f);
  EXPECT_LT(rotationError(Quaternion::angleAxis(33, {1, 2, 3}), Quaternion::angleAxis(33, {1, 2, 3})).length(), 1e-5f);
}

TEST(JointDriveTest, MotorRowClosesTheImplicitShareOfTheErrorWithinTheSpringsForce) {
  const float dt = 0.01f;
  // beta = k dt / (d + k dt): k 100, d 1 -> 0.5 of the error per step.
  DriveRow row = driveRow({100, 1, kInfinity}, 0.2f, 0, 0, dt);
  EXPECT_NEAR(row.targetVelocity, 0.5f * 0.2f / dt, 1e-4f);
  EXPECT_NEAR(row.maxForce, 100 * 0.2f, 1e-4f);  // never more than the spring pushes
  // Strength scales the force, not the stability: 1 % strength, 1 % of the force.
  DriveRow weak = driveRow({1, 0.01f, kInfinity}, 0.2f, 0, 0, dt);
  EXPECT_NEAR(weak.maxForce, row.maxForce * 0.01f, 1e-5f);
  // Damper only: holds the target velocity with a force from the velocity error.
  DriveRow damper = driveRow({0, 5, kInfinity}, 0.3f, 2, 0.5f, dt);
  EXPECT_NEAR(damper.targetVelocity, 0.5f, 1e-5f);
  EXPECT_NEAR(damper.maxForce, 5 * 1.5f, 1e-4f);
  // Maximum force caps the row; no drive, no row.
  EXPECT_NEAR(driveRow({1e6f, 0, 3}, 1, 0, 0, dt).maxForce, 3, 1e-5f);
  EXPECT_EQ(driveRow({0, 0, kInfinity}, 1, 1, 0, dt).maxForce, 0);
}

}  // namespace
