/*
 * Moves the projectile on each update by its unit direction times speed times frame time.
 */
#include "game/combat/spell_projectile.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

void SpellProjectile::SetExternalForce(engine::Vector3 force) {
  // (0, 0, 10) splits into (0, 0, 1) and 10; a zero length skips the division.
  externalForce = force.length();
  forceVector = externalForce > 0 ? force / externalForce : engine::Vector3{};
}

void SpellProjectile::update() {
  transform().setPosition(transform().position() + forceVector * externalForce * world().time().deltaTime());
}

void SpellProjectile::onTriggerEnter(engine::Collider&) { engine::Log::info("entered"); }

}  // namespace game
