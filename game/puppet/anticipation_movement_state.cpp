/*
 * Lets a timed movement state pass on to its successor.
 */
#include "game/puppet/anticipation_movement_state.h"

#include "game/puppet/character_physics.h"

namespace game {

void EnterNextAfter(CharacterPhysics& physics, float time, float duration, const std::shared_ptr<CharacterMovementState>& next) {
  // The comparison is strict: with duration 1.4 the state still holds at exactly 1.4. Without a
  // next state it simply goes on.
  if (time > duration && next) physics.PlayMovementState(next);
}

void AnticipationMovementState::RunState(CharacterPhysics& physics, float time) {
  EnterNextAfter(physics, time, duration, nextState);
}

}  // namespace game
