/*
 * Cuts the character off from the joystick when the intention starts, then checks for a fall on
 * each tick before the children run.
 */
#include "game/combat/win_intention.h"

#include <limits>

#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/combat/die_intention.h"
#include "game/input/input_manager.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void WinIntention::describe(engine::TypeBuilder<WinIntention>& t) {
  Exposed::Field(t, "inObject", &WinIntention::inObject);
  t.inject("inputManager", &WinIntention::inputManager, /*optional*/ true);
}

TransitionPtr WinIntention::OnStart() {
  IPlayerControl& hub = PuppetHub(*this);
  // The input manager is an optional injection, so it may be null.
  if (InputManager* input = inputManager.get()) input->EmitVector.unsubscribe(&hub, &IPlayerControl::SetMoveVector);
  completed = false;
  return ActorAction::OnStart();
}

TransitionPtr WinIntention::Tick() {
  IPlayerControl& hub = PuppetHub(*this);
  // A height of exactly -2 still counts as on the board; -2.1 does not.
  if (hub.GetBodyCenter().y < kFellOffHeight) {
    hub.KnockOut(std::numeric_limits<float>::infinity());
    return ChangeTo::Make<DieIntention>("Die");
  }
  return ActorAction::Tick();
}

}  // namespace game
