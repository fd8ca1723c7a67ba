/*
 * Drives a ragdoll jump: StartState fixes a level heading and gives the launch pushes, then
 * RunState first tips the body over and afterwards turns the spine until the next state takes
 * over.
 */
#include "game/puppet/jumping_movement_state.h"

#include "engine/core/world.h"
#include "game/puppet/anticipation_movement_state.h"
#include "game/puppet/character_physics.h"

namespace game {

void JumpingMovementState::StartState(CharacterPhysics& physics) {
  CharacterMovementState::StartState(physics);
  engine::Vector3 forward{};
  if (engine::Rigidbody* torso = physics.GetTorso()) forward = torso->transform().forward();
  forward.y = 0;
  // Stored before the knock-out check, so RunState has a heading even if the character recovers
  // mid-jump.
  jumpDirection = forward.normalized();
  if (physics.IsKnockedOut()) return;
  physics.AddForwardForceToSpine(jumpForce * 0.5f);
  physics.AddForceToSpine(engine::Vector3::up() * (jumpForce * 0.5f));
  physics.AddForwardForceToHead(jumpForce * 0.3f);
}

void JumpingMovementState::RunState(CharacterPhysics& physics, float time) {
  if (!physics.IsKnockedOut()) {
    const float dt = physics.world().time().deltaTime();
    const engine::Vector3 up = engine::Vector3::up();
    if (time < jumpSpinTime) {
      physics.AddForceToHead(-up * (jumpSpinForce * dt));
      physics.AddForceToLegs(up * (jumpSpinForce * 0.1f * dt));
    } else {
      physics.AddDirectionalForceToSpine(-up * (jumpForce * 2 * dt), {0, 0, 1});
      physics.AddDirectionalForceToSpine(jumpDirection * (jumpForce * dt), {0, 1, 0});
      // This push cancels the previous one in sum; their opposite offsets leave a turning effect.
      physics.AddDirectionalForceToSpine(-jumpDirection * (jumpForce * dt), {0, -1, 0});
    }
  }
  // Runs during a knock-out too, so the state still times out.
  EnterNextAfter(physics, time, duration, nextState);
}

}  // namespace game
