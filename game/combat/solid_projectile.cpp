#include "game/combat/solid_projectile.h"

#include "engine/physics/collision.h"

namespace game {

void SolidProjectile::OnContact(const engine::Collision& collision) {
  // Contacts reach disabled components too; a spent projectile deals nothing.
  if (!enabled()) return;
  DealDamage(collision.object.get());
  setEnabled(false);
}

}  // namespace game
