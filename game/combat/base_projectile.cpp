/*
 * Gives a rigid body projectile its position, push and ignore list, and turns a contact into
 * weapon damage. onCreate looks up the body and collider that the force and ignore setters work
 * on, so it has to run before them. OnContact then passes the touched object to DealDamage.
 */
#include "game/combat/base_projectile.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/puppet/hitting_damage.h"
#include "game/puppet/i_damageable.h"

namespace game {

void BaseProjectile::describe(engine::TypeBuilder<BaseProjectile>& t) {
  t.field("damage", &BaseProjectile::damage);
  t.field("energy", &BaseProjectile::energy);
}

void BaseProjectile::onCreate() {
  rigidbody = object().getComponent<engine::Rigidbody>();
  collider = object().getComponentInChildren<engine::Collider>(true);
}

void BaseProjectile::SetPosition(engine::Vector3 position) { transform().setPosition(position); }

void BaseProjectile::SetIgnoreColliders(const std::vector<engine::Collider*>& colliders) {
  engine::Collider* own = collider.get();
  // Old pairs collide again before new ones are ignored, so a collider on both lists ends up
  // ignored: {A, B} followed by {B, C} leaves A colliding and B and C ignored.
  for (const engine::Ref<engine::Collider>& previous : ignored_)
    if (engine::Collider* c = previous.get(); c && own) engine::Physics::ignoreCollision(*own, *c, false);
  ignored_.clear();
  ignoreColliders.clear();
  for (engine::Collider* c : colliders) {
    if (!c || !own || c == own) continue;
    engine::Physics::ignoreCollision(*own, *c, true);
    ignored_.emplace_back(c);
    ignoreColliders.push_back(c);
  }
}

void BaseProjectile::SetExternalForce(engine::Vector3 force) {
  if (engine::Rigidbody* body = rigidbody.get()) {
    // Clearing the velocity keeps speed left from an earlier flight from adding to the new push.
    body->setVelocity({});
    body->addForce(force, engine::ForceMode::Force);
  }
}

IDamageable* BaseProjectile::DamageableOf(engine::SceneObject& touched) {
  return touched.getComponentInParent<IDamageable>(true);
}

void BaseProjectile::DealDamage(engine::SceneObject* touched) {
  if (!touched) return;
  // An object with no damageable on itself or a parent takes nothing. The damage is passed on
  // unscaled by energy.
  if (IDamageable* target = DamageableOf(*touched)) target->RecieveDamage(HittingDamage(nullptr, damage, DamageSource::Weapon));
}

void BaseProjectile::OnContact(const engine::Collision& collision) { DealDamage(collision.object.get()); }

}  // namespace game
