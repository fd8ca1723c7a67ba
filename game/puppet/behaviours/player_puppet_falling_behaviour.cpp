/*
 * Runs the player's fall: the start applies the falling state, connects steering to the hub and
 * knocks the puppet out, and the ticks wait for ground contact. It forms a loop with
 * PlayerPuppetMovingBehaviour, which changes to this behaviour when the puppet leaves the ground.
 */
#include "game/puppet/behaviours/player_puppet_falling_behaviour.h"

#include "game/actions/exposed.h"
#include "game/input/input_manager.h"
#include "game/puppet/behaviours/player_puppet_moving_behaviour.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/character_movement_state.h"

namespace game {

void PlayerPuppetFallingBehaviour::describe(engine::TypeBuilder<PlayerPuppetFallingBehaviour>& t) {
  Exposed::Field(t, "physicalState", &PlayerPuppetFallingBehaviour::physicalState);
  t.inject("_inputManager", &PlayerPuppetFallingBehaviour::_inputManager);
}

TransitionPtr PlayerPuppetFallingBehaviour::OnStart() {
  IPlayerControl& hub = PuppetHub(*this);
  hub.SetPhysicalState(physicalState);
  // Without an input manager the fall still runs, only without steering.
  if (_inputManager) {
    _inputManager->EmitVector.subscribe(&hub, &IPlayerControl::SetMoveVector);
    // Kept because the hub itself is the subscriber, and the end must unsubscribe the same object.
    subscribed_ = &hub;
  }
  hub.KnockOut(kKnockOutSeconds);
  return ActorAction::OnStart();
}

TransitionPtr PlayerPuppetFallingBehaviour::Tick() {
  // The ground time must pass the threshold: 0.005 s stays in the fall, 0.015 s changes.
  if (PuppetLocomotion(*this).OnGroundTime() > kLandedAfter)
    return ChangeTo::Make<PlayerPuppetMovingBehaviour>("AnimationTrigger");
  return ActorAction::Tick();
}

TransitionPtr PlayerPuppetFallingBehaviour::OnEnd() {
  if (subscribed_ && _inputManager) _inputManager->EmitVector.unsubscribe(subscribed_, &IPlayerControl::SetMoveVector);
  subscribed_ = nullptr;
  return nullptr;
}

TransitionPtr PlayerPuppetFallingBehaviour::OnSuspend() { throw NotImplementedError(); }
TransitionPtr PlayerPuppetFallingBehaviour::OnResume() { throw NotImplementedError(); }

}  // namespace game
