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

}  // namespace engine
