/*
 * Drives the walk animation from the hub's move vector and hands back to DevezOrizIdleAction when
 * the vector is gone. The two actions test the same vector with opposite conditions, so one vector
 * cannot send the puppet back and forth between them.
 */
#include "game/puppet/behaviours/devez_oriz_move_action.h"

#include "game/actions/exposed.h"
#include "game/input/input_manager.h"
#include "game/puppet/behaviours/devez_oriz_idle_action.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/character_movement_state.h"

namespace game {

void DevezOrizMoveAction::describe(engine::TypeBuilder<DevezOrizMoveAction>& t) {
  Exposed::Field(t, "_physicalState", &DevezOrizMoveAction::_physicalState);
  Exposed::Field(t, "_walkState", &DevezOrizMoveAction::_walkState);
  // Optional: the move state also serves bots, whose graphs need no input hub.
  t.inject("_inputManager", &DevezOrizMoveAction::_inputManager, /*optional*/ true);
}

TransitionPtr DevezOrizMoveAction::OnStart() {
  // Read from this instance, unlike the idle action, which fetches its state from the graph node
  // with FromNode.
  PuppetHub(*this).SetPhysicalState(_physicalState);
  stopEmittingVector = false;
  return ActorAction::OnStart();
}

TransitionPtr DevezOrizMoveAction::Tick() {
  IPlayerControl& hub = PuppetHub(*this);
  const float length = hub.GetMoveVector().length();
  // Written before the zero check, so the last tick stores 0 and not the previous walking length.
  // A vector of (3, 4) would write 5.
  hub.SetFloat(kWalkParameter, length);
  if (length == 0) return ChangeTo::Make<DevezOrizIdleAction>("0 move direction");
  return ActorAction::Tick();
}

TransitionPtr DevezOrizMoveAction::OnSuspend() { throw NotImplementedError(); }
TransitionPtr DevezOrizMoveAction::OnResume() { throw NotImplementedError(); }

}  // namespace game
