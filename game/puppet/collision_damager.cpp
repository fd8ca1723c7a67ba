/*
 * Deals damage from hard contacts. The physics step stores the body's velocity, and the contact
 * handler judges the hit by that stored value, because the collision itself may already have
 * slowed the body. Both references are looked up once, through the parents, at creation.
 */
#include "game/puppet/collision_damager.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "game/puppet/character_health.h"

namespace game {

namespace {
constexpr double kRepeatGuardSeconds = 0.3;
}

void CollisionDamager::onCreate() {
  _rigidbody = object().getComponentInParent<engine::Rigidbody>(true);
  _thisHealth = object().getComponentInParent<CharacterHealth>(true);
}

void CollisionDamager::fixedUpdate() {
  if (engine::Rigidbody* body = _rigidbody.get()) currentVelocity = body->velocity();
}

void CollisionDamager::onCollisionEnter(const engine::Collision& collision) {
  if (!collision.rigidbody) return;
  engine::SceneObject* touched = collision.object.get();
  if (!touched) return;
  const double now = world().time().time();
  // One timer serves all victims: a hit at 10.0 blocks others up to and including 10.3.
  if (now - lastDamagedTime <= kRepeatGuardSeconds) return;
  if (currentVelocity.length() <= minimumSpeed) return;
  if (collision.relativeVelocity.length() < minimumSpeed) return;
  if (touched->compareTag(ignoreTag)) return;
  CharacterHealth* health = touched->getComponentInParent<CharacterHealth>(true);
  // Parts of the same character share one health, so they never hurt each other.
  if (!health || health == _thisHealth.get()) return;
  // Set only after every check has passed, so a rejected contact does not start the pause.
  lastDamagedTime = now;
  health->Damage(dealsDamage, &object(), collision, currentVelocity);
}

}  // namespace game
