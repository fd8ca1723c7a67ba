/*
 * Swings a bone by the shortest rotation that carries its world-space aim axis onto the direction
 * to the target, scaled by the weight.
 */
#include "engine/ik/aim_ik.h"

#include "engine/core/scene_object.h"

namespace engine {

void AimIK::describe(TypeBuilder<AimIK>& t) {
  t.field("bone", &AimIK::bone);
  t.field("target", &AimIK::target);
  t.field("axis", &AimIK::axis);
  t.field("upAxis", &AimIK::upAxis);
  t.field("weight", &AimIK::weight);
}

Vector3 AimIK::targetPosition() const { return target ? target->position() : transform().position(); }

Vector3 AimIK::worldAxis() const {
  const Transform& b = bone ? *bone : transform();
  return b.rotation() * axis.normalized();
}

Vector3 AimIK::worldUp() const {
  const Transform& b = bone ? *bone : transform();
  return b.rotation() * upAxis.normalized();
}

void AimIK::solve() {
  if (!target || weight <= 0) return;
  Transform& b = bone ? *bone : transform();
  const Vector3 toTarget = target->position() - b.position();
  // Closer than 1e-5 units there is no usable direction, so the pose stays.
  if (toTarget.sqrLength() < 1e-10f) return;
  const Quaternion turn = Quaternion::fromToRotation(worldAxis(), toTarget.normalized());
  // The turn is in world space, so it multiplies from the left. A 90 degree turn at weight 0.5
  // rotates the bone by 45.
  b.setRotation(slerp(Quaternion::identity(), turn, weight) * b.rotation());
}

}  // namespace engine
