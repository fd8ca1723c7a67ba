#pragma once
// A sphere collider of `radius` around `center` (local units; the largest scale axis
// scales the radius).
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  static void describe(TypeBuilder<SphereCollider>& t);

  Vector3 center() const { return center_; }
  void setCenter(Vector3 local);
  float radius() const { return radius_; }
  void setRadius(float local);
  Vector3 closestPoint(Vector3 worldPoint) const override;

 private:
  friend class PhysicsWorld;
  Vector3 center_{};
  float radius_ = 0.5f;
};

}  // namespace engine
