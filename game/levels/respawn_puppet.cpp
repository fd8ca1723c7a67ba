/*
 * Moves the puppet while the ragdoll is off, clears the linear and angular velocity of its bodies
 * once it is on again, and only then calls GetUp, so standing up starts from rest.
 */
#include "game/levels/respawn_puppet.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/puppet/i_player_control.h"

namespace game {

void RespawnPuppet(IPlayerControl& puppet, engine::Vector3 position) {
  puppet.SetRagdollActive(false);
  puppet.SetBodyCenter(position);
  puppet.SetRagdollActive(true);
  for (engine::Rigidbody* body : puppet.transform().object().getComponentsInChildren<engine::Rigidbody>(true)) {
    body->setVelocity(engine::Vector3::zero());
    body->setAngularVelocity(engine::Vector3::zero());
  }
  puppet.GetUp();
}

}  // namespace game
