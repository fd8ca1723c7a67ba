/*
 * Waits in a falling state until steering arrives. The event handler stores the vector in this
 * action's own direction, without touching the hub, and the next tick turns a non-zero direction
 * into a change to DevezOrizMoveAction.
 */
#include "game/puppet/behaviours/puppet_falling_action.h"

#include "game/input/input_manager.h"
#include "game/puppet/behaviours/devez_oriz_move_action.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/character_movement_state.h"

namespace game {

void PuppetFallingAction::describe(engine::TypeBuilder<PuppetFallingAction>& t) {
  t.field("_physicalState", &PuppetFallingAction::_physicalState);
  t.inject("_inputManager", &PuppetFallingAction::_inputManager);
}

TransitionPtr PuppetFallingAction::OnStart() {
  PuppetHub(*this).SetPhysicalState(FromNode(*this, &PuppetFallingAction::_physicalState));
  // Cleared before subscribing, so steering from an earlier run cannot trigger the change.
  direction = engine::Vector3::zero();
  // The flag keeps a second start without an end between from subscribing the handler twice.
  if (_inputManager && !subscribed_) {
    _inputManager->EmitVector.subscribe(this, &PuppetFallingAction::OnEmitVector);
    subscribed_ = true;
  }
  return ActorAction::OnStart();
}

TransitionPtr PuppetFallingAction::Tick() {
  // Steering of (0, -1) is stored as (0, -1, 0), whose length 1 triggers the change; a zero vector
  // keeps waiting.
  if (direction.length() > 0) return ChangeTo::Make<DevezOrizMoveAction>("Change Direction changed");
  return ActorAction::Tick();
}

TransitionPtr PuppetFallingAction::OnEnd() {
  if (subscribed_ && _inputManager) _inputManager->EmitVector.unsubscribe(this, &PuppetFallingAction::OnEmitVector);
  subscribed_ = false;
  return ActorAction::OnEnd();
}

TransitionPtr PuppetFallingAction::OnSuspend() { throw NotImplementedError(); }
TransitionPtr PuppetFallingAction::OnResume() { throw NotImplementedError(); }

}  // namespace game
