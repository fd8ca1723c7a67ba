/*
 * Stops the puppet and counts game time, then changes to MoveToSavePosition, which in turn changes
 * back to HoldAction.
 */
#include "game/combat/hold_action.h"

#include "engine/core/world.h"
#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/combat/move_to_save_position.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void HoldAction::describe(engine::TypeBuilder<HoldAction>& t) { Exposed::Field(t, "inObject", &HoldAction::inObject); }

TransitionPtr HoldAction::OnStart() {
  _timer = 0;
  // Clears the movement left over from a run, which would otherwise carry on during the hold.
  PuppetHub(*this).SetMoveVector(engine::Vector2::zero());
  completed = false;
  return ActorAction::OnStart();
}

TransitionPtr HoldAction::Tick() {
  _timer += engine::World::current()->time().deltaTime();
  // Once the time is up, the base Tick is skipped for that frame.
  if (_timer > kHoldSeconds) return ChangeTo::Make<MoveToSavePosition>("timer left");
  return ActorAction::Tick();
}

}  // namespace game
