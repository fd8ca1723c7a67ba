/*
 * Connects the player's steering to the puppet for as long as this behaviour runs. Steering goes
 * from the input manager straight into the hub's SetMoveVector, without passing through this
 * class, whose own tick only watches the time spent falling.
 */
#include "game/puppet/behaviours/player_puppet_moving_behaviour.h"

#include "game/input/input_manager.h"
#include "game/puppet/behaviours/player_puppet_falling_behaviour.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void PlayerPuppetMovingBehaviour::describe(engine::TypeBuilder<PlayerPuppetMovingBehaviour>& t) {
  t.inject("_inputManager", &PlayerPuppetMovingBehaviour::_inputManager);
}

TransitionPtr PlayerPuppetMovingBehaviour::OnStart() {
  IPlayerControl& hub = PuppetHub(*this);
  // Zeroed before subscribing, so the puppet stands until a new steering vector arrives.
  hub.SetMoveVector(engine::Vector2::zero());
  if (_inputManager) {
    _inputManager->EmitVector.subscribe(&hub, &IPlayerControl::SetMoveVector);
    subscribed_ = &hub;
  }
  return ActorAction::OnStart();
}

TransitionPtr PlayerPuppetMovingBehaviour::Tick() {
  // A short loss of ground contact is ignored: 0.01 s stays, 0.03 s changes.
  if (PuppetLocomotion(*this).OnFallingTime() > kFallingAfter)
    return ChangeTo::Make<PlayerPuppetFallingBehaviour>("StartsFalling");
  return ActorAction::Tick();
}

TransitionPtr PlayerPuppetMovingBehaviour::OnEnd() {
  // Without this the hub would keep the last steering vector after the behaviour has ended.
  PuppetHub(*this).SetMoveVector(engine::Vector2::zero());
  if (subscribed_ && _inputManager) _inputManager->EmitVector.unsubscribe(subscribed_, &IPlayerControl::SetMoveVector);
  subscribed_ = nullptr;
  return ActorAction::OnEnd();
}

TransitionPtr PlayerPuppetMovingBehaviour::OnSuspend() { throw NotImplementedError(); }
TransitionPtr PlayerPuppetMovingBehaviour::OnResume() { throw NotImplementedError(); }

}  // namespace game
