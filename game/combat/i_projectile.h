#pragma once
// A flying projectile: it damages what it hits and never hits its ignore list.
#include <vector>

#include "engine/math/math.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class IProjectile {
 public:
  virtual ~IProjectile() = default;
  virtual engine::Rigidbody* GetRigidbody() const = 0;
  virtual engine::Collider* GetCollider() const = 0;
  virtual const std::vector<engine::Collider*>& IgnoreColliders() const = 0;
  virtual float Damage() const = 0;
  virtual int Energy() const = 0;
  virtual void EnergyLost(int energy) = 0;
  virtual void SetPosition(engine::Vector3 position) = 0;
  virtual void SetIgnoreColliders(const std::vector<engine::Collider*>& colliders) = 0;
  virtual void SetExternalForce(engine::Vector3 force) = 0;
  virtual void OnContact(const engine::Collision& collision) = 0;
  virtual engine::Transform& GetTransform() const = 0;
};

}  // namespace game
