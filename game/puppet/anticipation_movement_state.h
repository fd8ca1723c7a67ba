#pragma once
// A movement state that hands over to `nextState` once it has run for `duration`
// seconds (a wind-up before another state).
#include <memory>

#include "game/puppet/character_movement_state.h"

namespace game {

class AnticipationMovementState : public CharacterMovementState {
 public:
  static void describe(engine::TypeBuilder<AnticipationMovementState>& t) {
    t.field("duration", &AnticipationMovementState::duration);
    t.field("nextState", &AnticipationMovementState::nextState);
  }

  void RunState(CharacterPhysics& physics, float time) override;

  float duration = 1.4f;
  std::shared_ptr<CharacterMovementState> nextState;
};

// Enters `next` (when set) once `time` exceeds `duration`; shared by the timed states.
void EnterNextAfter(CharacterPhysics& physics, float time, float duration, const std::shared_ptr<CharacterMovementState>& next);

}  // namespace game
