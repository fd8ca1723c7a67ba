/*
 * Pulls the hand while the puppet is conscious and an arm is near, and runs the timed handover in
 * every case.
 */
#include "game/puppet/high_five_movement_state.h"

#include "engine/core/world.h"
#include "game/puppet/anticipation_movement_state.h"
#include "game/puppet/character_physics.h"
#include "game/puppet/high_five_arm.h"

namespace game {

void HighFiveMovementState::RunState(CharacterPhysics& physics, float time) {
  if (!physics.IsKnockedOut())
    if (engine::Rigidbody* hand = physics.GetLeftHand()) {
      const engine::Vector3 handPosition = hand->transform().position();
      if (HighFiveArm* arm = HighFiveArm::GetNearestWithin(handPosition, 2)) {
        const float dt = physics.world().time().deltaTime();
        // The pull grows with distance: 1.5 units away, with force 4 and a 0.02 s step, gives
        // 0.12.
        hand->addForce((arm->transform().position() - handPosition) * (highFivePullForce * dt), engine::ForceMode::Impulse);
      }
    }
  // Outside the conditions above, so a knocked-out puppet does not hold up the handover.
  EnterNextAfter(physics, time, duration, nextState);
}

}  // namespace game
