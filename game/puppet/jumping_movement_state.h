#pragma once
// A jump: at the start, pushes the spine forward and up and the head forward along the
// torso's flattened facing (`jumpDirection`); for `jumpSpinTime` seconds it tips the
// body forward (head down, legs up), then drives the spine along the jump with three
// pushes at its local front, top and bottom; after `duration` it enters `nextState`.
// Nothing is pushed while the puppet is knocked out.
#include <memory>

#include "engine/math/vector3.h"
#include "game/puppet/character_movement_state.h"

namespace game {

class JumpingMovementState : public CharacterMovementState {
 public:
  static void describe(engine::TypeBuilder<JumpingMovementState>& t) {
    t.field("jumpForce", &JumpingMovementState::jumpForce);
    t.field("jumpSpinForce", &JumpingMovementState::jumpSpinForce);
    t.field("jumpSpinTime", &JumpingMovementState::jumpSpinTime);
    t.field("duration", &JumpingMovementState::duration);
    t.field("nextState", &JumpingMovementState::nextState);
  }

  void StartState(CharacterPhysics& physics) override;
  void RunState(CharacterPhysics& physics, float time) override;

  float jumpForce = 40;
  float jumpSpinForce = 10;
  float jumpSpinTime = 0.33f;
  float duration = 1.4f;
  std::shared_ptr<CharacterMovementState> nextState;
  engine::Vector3 jumpDirection{};
};

}  // namespace game
