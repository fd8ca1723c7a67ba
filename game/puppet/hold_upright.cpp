/*
 * Supplies the shared turning pair and uses it to right a body every frame.
 */
#include "game/puppet/hold_upright.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace game {

// The two impulses cancel as a push and add up as a turn. The turn fades to nothing as the offset
// axis lines up with the impulse, so the part settles there.
void ApplyTurningPair(engine::Rigidbody& body, engine::Vector3 offset, engine::Vector3 impulse) {
  const engine::Transform& t = body.transform();
  body.addForceAtPosition(impulse, t.transformPoint(offset), engine::ForceMode::Impulse);
  body.addForceAtPosition(-impulse, t.transformPoint(-offset), engine::ForceMode::Impulse);
}

void HoldUpright::onCreate() { rigidbody = object().getComponent<engine::Rigidbody>(); }

void HoldUpright::onStart() {
  if (engine::Rigidbody* body = rigidbody.get()) body->setMaxAngularVelocity(100);
}

void HoldUpright::update() {
  engine::Rigidbody* body = rigidbody.get();
  // Impulses would not move a kinematic body.
  if (!body || body->isKinematic()) return;
  ApplyTurningPair(*body, offset, engine::Vector3::up() * (force * world().time().deltaTime()));
}

}  // namespace game
