#pragma once
// Base of every collider. A collider belongs to the nearest enabled Rigidbody on its
// object or an ancestor (several colliders on child objects make one compound body);
// without one it is static. A trigger reports overlaps (onTriggerEnter/Stay/Exit)
// and never pushes anything. Sizes are in the object's local units (scaled by the
// object's scale when the shape is built).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderState;
}

class Collider : public Component {
 public:
  ~Collider() override;

  static void describe(TypeBuilder<Collider>& t);

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  // The body that moves this collider; null while static or not in a physics world.
  Rigidbody* attachedRigidbody() const;
  // World-space bounding box (empty box at the placement while not in a physics world).
  Bounds bounds() const;
  // Closest point on the collider to `worldPoint` (the point itself when inside);
  // exact for spheres, boxes and capsules, the bounds for meshes.
  virtual Vector3 closestPoint(Vector3 worldPoint) const;

  // Unique for the life of the process.
  uint32_t id() const { return id_; }
  // Rebuilds the shape after a size change made outside the setters.
  void refreshShape();

  void onEnable() override;
  void onDisable() override;

  // Implementation access for the physics module.
  detail::ColliderState* state() const { return state_.get(); }
  const std::vector<uint32_t>& ignoredColliders() const { return ignored_; }

 protected:
  Collider();  // only the concrete shapes are made
  friend class PhysicsWorld;
  friend class Physics;
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0;
  uint32_t id_;
  std::vector<uint32_t> ignored_;  // ids of colliders this one never touches, sorted
  std::unique_ptr<detail::ColliderState> state_;
  PhysicsWorld* physics_ = nullptr;
};

}  // namespace engine
