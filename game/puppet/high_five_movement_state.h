#pragma once
// A movement state that pulls the puppet's left hand toward the nearest high-five
// arm within 2 units (impulse (arm - hand) * highFivePullForce * step time), then
// hands over to `nextState` after `duration` seconds.
#include <memory>

#include "game/puppet/character_movement_state.h"

namespace game {

class HighFiveMovementState : public CharacterMovementState {
 public:
  static void describe(engine::TypeBuilder<HighFiveMovementState>& t) {
    t.field("highFivePullForce", &HighFiveMovementState::highFivePullForce);
    t.field("duration", &HighFiveMovementState::duration);
    t.field("nextState", &HighFiveMovementState::nextState);
  }

  void RunState(CharacterPhysics& physics, float time) override;

  float highFivePullForce = 4;
  float duration = 1.4f;
  std::shared_ptr<CharacterMovementState> nextState;
};

}  // namespace game
