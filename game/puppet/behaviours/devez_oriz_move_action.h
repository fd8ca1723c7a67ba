#pragma once
// The puppet walking: it takes its movement state (normally the walking one, whose
// forward force makes the puppet walk), writes the length of the hub's move vector to
// the animation parameter "Walk" every tick, and changes to DevezOrizIdleAction
// ("0 move direction") once the move vector is zero ("Walk" is then 0).
#include <memory>

#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class CharacterMovementState;
class InputManager;

class DevezOrizMoveAction : public ActorAction {
 public:
  using Factory = engine::Factory<DevezOrizMoveAction>;
  static constexpr const char* kWalkParameter = "Walk";

  static void describe(engine::TypeBuilder<DevezOrizMoveAction>& t);

  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;
  // Sets the flag; nothing calls it and nothing reads the flag.
  void StopEmittingVector() { stopEmittingVector = true; }

  std::shared_ptr<CharacterMovementState> _physicalState;  // Exposed
  std::shared_ptr<CharacterMovementState> _walkState;      // Exposed, not read
  engine::Ref<InputManager> _inputManager;                 // not read
  bool stopEmittingVector = false;
};

}  // namespace game
