/*
 * Stops and despawns an arrow on contact before passing on its damage, and readies it again when
 * it is enabled.
 */
#include "game/combat/arrow_projectile.h"

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/pools/mega_pool.h"

namespace game {

// Undoes what Penetrate switched off, so an arrow reused from the pool moves and collides again.
void ArrowProjectile::onEnable() {
  if (engine::Rigidbody* body = rigidbody.get()) body->setIsKinematic(false);
  if (engine::Collider* c = collider.get()) c->setEnabled(true);
}

void ArrowProjectile::Penetrate(const engine::Collision&) {
  if (dontDestroyOnHit) return;
  if (engine::Rigidbody* body = rigidbody.get()) body->setIsKinematic(true);
  if (engine::Collider* c = collider.get()) c->setEnabled(false);
  MegaPool::Despawn(&object());
}

void ArrowProjectile::OnContact(const engine::Collision& collision) {
  // Taken before Penetrate, which may despawn the arrow, so the damage step does not depend on the
  // collision afterwards.
  engine::Ref<engine::SceneObject> touched = collision.object;
  Penetrate(collision);
  DealDamage(touched.get());
}

}  // namespace game
