#pragma once
// A projectile: a rigid body that deals its damage (source Weapon) to the first
// damageable character part it touches, and never touches its ignore list.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/combat/i_projectile.h"

namespace game {

class IDamageable;

class BaseProjectile : public engine::Component, public IProjectile {
 public:
  static void describe(engine::TypeBuilder<BaseProjectile>& t);

  engine::Rigidbody* GetRigidbody() const override { return rigidbody.get(); }
  engine::Collider* GetCollider() const override { return collider.get(); }
  const std::vector<engine::Collider*>& IgnoreColliders() const override { return ignoreColliders; }
  float Damage() const override { return damage; }
  int Energy() const override { return energy; }
  void EnergyLost(int e) override { energy -= e; }
  void SetPosition(engine::Vector3 position) override;
  // Collides again with the previous list's colliders, then ignores the new ones.
  void SetIgnoreColliders(const std::vector<engine::Collider*>& colliders) override;
  // Velocity to zero, then `force` as a force for the next physics step.
  void SetExternalForce(engine::Vector3 force) override;
  void OnContact(const engine::Collision& collision) override;
  engine::Transform& GetTransform() const override { return transform(); }

  void onCreate() override;
  void onCollisionEnter(const engine::Collision& collision) override { OnContact(collision); }

  // The damage target of a touched object: its own, else the nearest among its parents
  // (a character's body parts answer through the character's collision component).
  static IDamageable* DamageableOf(engine::SceneObject& touched);

  float damage = 0;
  int energy = 100;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::Rigidbody> rigidbody;
  std::vector<engine::Collider*> ignoreColliders;

 protected:
  // The base damage on a touched object.
  void DealDamage(engine::SceneObject* touched);

 private:
  std::vector<engine::Ref<engine::Collider>> ignored_;
};

}  // namespace game
