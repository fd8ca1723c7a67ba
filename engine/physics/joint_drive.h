#pragma once
// The rotational drive of a ConfigurableJoint, as plain math (no solver types), so
// that the target and torque formulas are tested on their own.
//
// Target: `targetRotation` is given in the joint frame (x = `axis`, y = the part of
// `secondaryAxis` at right angles to it) relative to the start frame. The wanted
// relative rotation (connected body -> body) is
//     goal = start * inverse(J * targetRotation * inverse(J)),
// J being the joint frame in the body's local space. Identity holds the start pose;
// targetRotation = inverse(wantedLocal) * startLocal (expressed in the joint frame)
// makes the body take the local rotation wantedLocal.
//
// Drive: a quaternion PD servo solved inside the constraint solver, together with
// the joint's own rows, so that a chain of drives is solved as a coupled system.
// Per joint axis i the rotation error err_i (angle-axis, joint frame) becomes a
// velocity motor row with
//     target velocity  v_i = beta * err_i / dt + wTarget_i,  beta = k dt / (d + k dt)
//     force bound      F_i = min(maximumForce, k |err_i| + d |w_i - wTarget_i|)
// (k, d: positionSpring, positionDamper; x from angularXDrive, y and z from
// angularYZDrive). beta is the implicit (backward Euler) spring-damper's share of
// the error closed in one step, so the row never asks for more than the spring
// would; the force bound is what makes a weak drive weak (1 % strength gives 1 % of
// the torque) while the solver keeps it stable at any strength. maximumForce caps
// the x row and the y and z rows alike.
#include <algorithm>
#include <cmath>

#include "engine/core/type_registry.h"
#include "engine/math/math.h"

namespace engine {

struct JointDrive {
  float positionSpring = 0;          // N·m per radian
  float positionDamper = 0;          // N·m·s per radian
  float maximumForce = kInfinity;    // N·m

  static void describe(TypeBuilder<JointDrive>& t) {
    t.field("positionSpring", &JointDrive::positionSpring);
    t.field("positionDamper", &JointDrive::positionDamper);
    t.field("maximumForce", &JointDrive::maximumForce);
  }
};

// The joint frame as a rotation in the body's local space (x = axis, y = secondary
// axis made perpendicular; degenerate axes fall back to x and y).
Quaternion jointFrame(Vector3 axis, Vector3 secondaryAxis);

// The functions below run for every driven joint in every physics step, so they are
// inline; the step keeps the inverse of each joint's (constant) frame.

// The relative rotation the drive aims at (see the file comment).
inline Quaternion driveGoal(Quaternion startRelative, Quaternion frame, Quaternion inverseFrame,
                            Quaternion targetRotation) {
  const Quaternion inBody = frame * targetRotation * inverseFrame;
  return (startRelative * inverse(inBody)).normalized();
}
inline Quaternion driveGoal(Quaternion startRelative, Quaternion frame, Quaternion targetRotation) {
  return driveGoal(startRelative, frame, inverse(frame), targetRotation);
}

// Angle-axis vector (radians) of the shortest turn from `from` to `to`: to ≈ turn * from.
[[gnu::always_inline]] inline Vector3 rotationError(Quaternion from, Quaternion to) {
  Quaternion d = (to * inverse(from)).normalized();
  if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};  // the short way round
  const Vector3 v{d.x, d.y, d.z};
  const float s = v.length();
  if (s < 1e-9f) return Vector3{};
  const float angle = 2.0f * std::atan2(s, d.w);
  return v * (angle / s);
}

struct DriveRow {
  float targetVelocity = 0;  // rad/s about the joint axis
  float maxForce = 0;        // N·m; 0 switches the row off
};

// What a drive's rows share in one step: its gains and the cap (the y and z rows of a
// joint come from one drive).
struct DriveGains {
  DriveGains(const JointDrive& drive, float dt)
      : k(std::max(0.0f, drive.positionSpring)),
        d(std::max(0.0f, drive.positionDamper)),
        dt(dt),
        active(!((k <= 0 && d <= 0) || dt <= 0)),
        beta(active ? k * dt / (d + k * dt) : 0),
        cap(std::isfinite(drive.maximumForce) ? std::max(0.0f, drive.maximumForce) : 3.4e38f) {}

  // The motor row for one joint axis (see the file comment).
  DriveRow row(float error, float velocity, float targetVelocity) const {
    DriveRow r;
    if (!active) return r;
    r.targetVelocity = beta * error / dt + targetVelocity;
    const float bound = k * std::fabs(error) + d * std::fabs(velocity - targetVelocity);
    r.maxForce = std::min(bound, cap);
    if (!std::isfinite(r.targetVelocity) || !std::isfinite(r.maxForce)) return DriveRow{};
    return r;
  }

  float k, d, dt;
  bool active;
  float beta, cap;
};

inline DriveRow driveRow(const JointDrive& drive, float error, float velocity, float targetVelocity, float dt) {
  return DriveGains(drive, dt).row(error, velocity, targetVelocity);
}

}  // namespace engine
