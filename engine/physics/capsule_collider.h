#pragma once
// A capsule collider: total `height` (caps included) along local axis `direction`
// (0 = x, 1 = y, 2 = z) and `radius`, around `center`.
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  static void describe(TypeBuilder<CapsuleCollider>& t);

  Vector3 center() const { return center_; }
  void setCenter(Vector3 local);
  float radius() const { return radius_; }
  void setRadius(float local);
  float height() const { return height_; }
  void setHeight(float local);
  int direction() const { return direction_; }
  void setDirection(int axis);
  Vector3 closestPoint(Vector3 worldPoint) const override;

 private:
  friend class PhysicsWorld;
  Vector3 center_{};
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine
