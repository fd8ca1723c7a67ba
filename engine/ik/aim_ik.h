#pragma once
// Turns a bone so that one of its local axes points at a target, after animation.
// Weight 0 leaves the animated pose, 1 aims fully.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class AimIK : public Component {
 public:
  Ref<Transform> bone;     // the bone that turns (default: this object)
  Ref<Transform> target;   // what to aim at
  Vector3 axis{0, 0, 1};   // the bone's local axis that should point at the target
  Vector3 upAxis{0, 1, 0}; // the bone's local up, exposed for things fired along it
  float weight = 1;

  void lateUpdate() override { solve(); }
  void solve();
  Vector3 targetPosition() const;
  // The aim axis and the up axis in world space.
  Vector3 worldAxis() const;
  Vector3 worldUp() const;

  static void describe(TypeBuilder<AimIK>& t);
};

}  // namespace engine
