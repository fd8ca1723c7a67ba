/*
 * Solves the chain on a copy of the bone positions and only then turns the real bones to match.
 * Segment lengths are measured anew from the current pose on each solve.
 */
#include "engine/ik/fabrik_ik.h"

#include "engine/core/core_types.h"
#include "engine/core/scene_object.h"
#include "engine/ik/aim_ik.h"

namespace engine {

void registerIKTypes() {
  registerCoreTypes();
  auto& r = TypeRegistry::global();
  r.add<AimIK, Component>("AimIK");
  r.add<FabrikIK, Component>("FabrikIK");
}

void FabrikIK::describe(TypeBuilder<FabrikIK>& t) {
  t.field("bones", &FabrikIK::bones);
  t.field("target", &FabrikIK::target);
  t.field("weight", &FabrikIK::weight);
  t.field("iterations", &FabrikIK::iterations);
  t.field("tolerance", &FabrikIK::tolerance);
}

void FabrikIK::solve() {
  if (!target || weight <= 0 || bones.size() < 2) return;
  const size_t n = bones.size();
  points_.resize(n);
  lengths_.resize(n - 1);
  for (size_t i = 0; i < n; ++i) {
    // No bone has been turned yet, so a missing one leaves the whole pose and the last error as
    // they were.
    if (!bones[i]) return;
    points_[i] = bones[i]->position();
  }
  float total = 0;
  for (size_t i = 0; i + 1 < n; ++i) total += lengths_[i] = distance(points_[i], points_[i + 1]);
  const Vector3 root = points_[0];
  // The weight moves the goal, not the resulting rotations: at 0.5 the chain end aims for the
  // midpoint between its animated position and the target.
  const Vector3 goal = lerp(points_[n - 1], target->position(), weight);

  // Segments of 2 and 3 reach 5 units, so a goal 5 or more from the root takes the straight pose
  // without iterating.
  if (distance(root, goal) >= total) {
    // Out of reach: stretch the chain straight toward the goal.
    const Vector3 dir = (goal - root).normalized();
    for (size_t i = 1; i < n; ++i) points_[i] = points_[i - 1] + dir * lengths_[i - 1];
  } else {
    for (int it = 0; it < iterations && distance(points_[n - 1], goal) > tolerance; ++it) {
      points_[n - 1] = goal;  // backward: from the end to the root
      // Runs from n - 2 down to 0; testing before the decrement keeps the unsigned index from
      // wrapping.
      for (size_t i = n - 1; i-- > 0;)
        points_[i] = points_[i + 1] + (points_[i] - points_[i + 1]).normalized() * lengths_[i];
      points_[0] = root;  // forward: from the root to the end
      for (size_t i = 1; i < n; ++i)
        points_[i] = points_[i - 1] + (points_[i] - points_[i - 1]).normalized() * lengths_[i - 1];
    }
  }
  lastError_ = distance(points_[n - 1], goal);
  // Turn each bone so that it points at its child's new position; children follow.
  for (size_t i = 0; i + 1 < n; ++i) {
    Transform& bone = *bones[i];
    // Read again from the transforms, because turning the bones nearer the root has already moved
    // this pair.
    const Vector3 current = bones[i + 1]->position() - bone.position();
    const Vector3 wanted = points_[i + 1] - points_[i];
    if (current.sqrLength() < 1e-12f || wanted.sqrLength() < 1e-12f) continue;
    bone.setRotation(Quaternion::fromToRotation(current.normalized(), wanted.normalized()) * bone.rotation());
  }
}

}  // namespace engine
