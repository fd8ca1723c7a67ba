#include "engine/physics/joint_drive.h"

#include <cmath>

namespace engine {

Quaternion jointFrame(Vector3 axis, Vector3 secondaryAxis) {
  Vector3 x = axis.normalized();
  if (x == Vector3::zero()) x = Vector3::right();
  Vector3 z = cross(x, secondaryAxis).normalized();
  if (z == Vector3::zero()) {
    // Secondary axis missing or parallel to the primary: take any perpendicular.
    z = cross(x, std::fabs(x.y) < 0.99f ? Vector3::up() : Vector3::forward()).normalized();
  }
  const Vector3 y = cross(z, x);
  return Quaternion::fromAxes(x, y, z);
}

Quaternion driveGoal(Quaternion startRelative, Quaternion frame, Quaternion targetRotation) {
  const Quaternion inBody = frame * targetRotation * inverse(frame);
  return (startRelative * inverse(inBody)).normalized();
}

Vector3 rotationError(Quaternion from, Quaternion to) {
  Quaternion d = (to * inverse(from)).normalized();
  if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};  // the short way round
  const Vector3 v{d.x, d.y, d.z};
  const float s = v.length();
  if (s < 1e-9f) return Vector3{};
  const float angle = 2.0f * std::atan2(s, d.w);
  return v * (angle / s);
}

DriveRow driveRow(const JointDrive& drive, float error, float velocity, float targetVelocity, float dt) {
  const float k = std::max(0.0f, drive.positionSpring);
  const float d = std::max(0.0f, drive.positionDamper);
  DriveRow row;
  if ((k <= 0 && d <= 0) || dt <= 0) return row;
  const float beta = k * dt / (d + k * dt);
  row.targetVelocity = beta * error / dt + targetVelocity;
  const float bound = k * std::fabs(error) + d * std::fabs(velocity - targetVelocity);
  const float cap = std::isfinite(drive.maximumForce) ? std::max(0.0f, drive.maximumForce) : 3.4e38f;
  row.maxForce = std::min(bound, cap);
  if (!std::isfinite(row.targetVelocity) || !std::isfinite(row.maxForce)) return DriveRow{};
  return row;
}

}  // namespace engine
