#pragma once
// The player's puppet falling: it takes the falling movement state and is knocked out
// for 100 s; the steering still sets the wanted direction (the controller applies it
// once the puppet is no longer knocked out). After 0.01 s on the ground it changes to
// PlayerPuppetMovingBehaviour ("AnimationTrigger"); landing does not end the knock-out.
//
// Its end does not run the base end: its children are not ended and its end listeners
// are not told.
#include <memory>

#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class CharacterMovementState;
class InputManager;
class IPlayerControl;

class PlayerPuppetFallingBehaviour : public ActorAction {
 public:
  using Factory = engine::Factory<PlayerPuppetFallingBehaviour>;
  static constexpr float kLandedAfter = 0.01f;
  static constexpr float kKnockOutSeconds = 100;

  static void describe(engine::TypeBuilder<PlayerPuppetFallingBehaviour>& t);

  std::string name() const override { return "Player Puppet Falling Behaviour"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;

  std::shared_ptr<CharacterMovementState> physicalState;  // Exposed
  engine::Ref<InputManager> _inputManager;

 private:
  IPlayerControl* subscribed_ = nullptr;
};

}  // namespace game
