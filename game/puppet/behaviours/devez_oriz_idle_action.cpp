/*
 * Holds the puppet in its standing state by polling the hub's move vector. The start applies the
 * movement state through the hub, and each tick either changes to DevezOrizMoveAction or leaves
 * the work to ActorAction. It reads the vector from the hub and not from the input, so it reacts
 * to whoever sets it.
 */
#include "game/puppet/behaviours/devez_oriz_idle_action.h"

#include "game/input/input_manager.h"
#include "game/puppet/behaviours/devez_oriz_move_action.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/character_movement_state.h"

namespace game {

void DevezOrizIdleAction::describe(engine::TypeBuilder<DevezOrizIdleAction>& t) {
  t.field("_physicalState", &DevezOrizIdleAction::_physicalState);
  // Optional: the idle state also serves bots, whose graphs need no input hub.
  t.inject("_inputManager", &DevezOrizIdleAction::_inputManager, /*optional*/ true);
}

TransitionPtr DevezOrizIdleAction::OnStart() {
  PuppetHub(*this).SetPhysicalState(FromNode(*this, &DevezOrizIdleAction::_physicalState));
  direction = engine::Vector3::zero();
  return ActorAction::OnStart();
}

TransitionPtr DevezOrizIdleAction::Tick() {
  // A length is not negative, so this is true for a non-zero vector: (0.3, 0.4) has length 0.5 and
  // changes state, (0, 0) stays.
  if (PuppetHub(*this).GetMoveVector().length() > 0)
    return ChangeTo::Make<DevezOrizMoveAction>("Change Direction changed");
  return ActorAction::Tick();
}

TransitionPtr DevezOrizIdleAction::OnSuspend() { throw NotImplementedError(); }
TransitionPtr DevezOrizIdleAction::OnResume() { throw NotImplementedError(); }

}  // namespace game
