#pragma once
// A box collider: `size` (full edge lengths) around `center`, both in local units.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static void describe(TypeBuilder<BoxCollider>& t);

  Vector3 center() const { return center_; }
  void setCenter(Vector3 local);
  Vector3 size() const { return size_; }
  void setSize(Vector3 local);
  Vector3 closestPoint(Vector3 worldPoint) const override;

 private:
  friend class PhysicsWorld;
  Vector3 center_{};
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
