/*
 * Turns the part's facing into a ground-level push each physics step.
 */
#include "game/puppet/forward_movement_force.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace game {

void ForwardMovementForce::onCreate() { rigidBody = object().getComponent<engine::Rigidbody>(); }

void ForwardMovementForce::fixedUpdate() {
  engine::Rigidbody* body = rigidBody.get();
  if (!body || std::fabs(forwardForce) <= 0.001f) return;
  engine::Vector3 forward = transform().forward();
  // Flattened before normalizing, so a leaning torso is still pushed at full strength. A force of
  // 50 with a 0.02 s step gives an impulse of 1.
  forward.y = 0;
  body->addForce(forward.normalized() * (forwardForce * world().time().deltaTime()), engine::ForceMode::Impulse);
}

}  // namespace game
