/*
 * Replaces the body's built-in gravity with a scaled acceleration.
 */
#include "game/objects/gravity_scale.h"

#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"

namespace game {

void GravityScale::onEnable() {
  if (auto* body = object().getComponent<engine::Rigidbody>()) body->setUseGravity(false);
}

void GravityScale::fixedUpdate() {
  // Acceleration mode leaves mass out: a scale of 0.3 gives -2.943 along up for any body.
  if (auto* body = object().getComponent<engine::Rigidbody>())
    body->addForce(engine::Vector3::up() * (globalGravity * gravityScale), engine::ForceMode::Acceleration);
}

}  // namespace game
