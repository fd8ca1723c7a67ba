#pragma once
// How a puppet behaviour reaches its character: through its actor's hub. A behaviour
// run without an actor or a character is a set-up fault, reported by name.
#include <string>

#include "game/actions/actor_action.h"
#include "game/actions/i_actor.h"
#include "game/actions/i_actor_locomotion.h"
#include "game/puppet/i_player_control.h"
#include "game/util/not_implemented_error.h"
#include "game/util/null_reference_error.h"

namespace game {

inline IPlayerControl& PuppetHub(const ActorAction& action) {
  IActor* actor = action.Get_actor();
  IPlayerControl* hub = actor ? actor->GetPlayerControl() : nullptr;
  if (!hub) throw NullReferenceError(action.name() + ": the actor has no character");
  return *hub;
}

inline IActorLocomotion& PuppetLocomotion(const ActorAction& action) {
  IActorLocomotion* locomotion = action.Get_actorLocomotion();
  if (!locomotion) throw NullReferenceError(action.name() + ": the actor has no locomotion");
  return *locomotion;
}

// Designer data "set on the graph node" is not copied to the runtime instance: the
// action reads it from the node it was made from (its own value outside a graph).
template <typename Action, typename Value>
const Value& FromNode(const Action& action, Value Action::*member) {
  if (const auto* node = dynamic_cast<const Action*>(action.NodeInstance)) return node->*member;
  return action.*member;
}

}  // namespace game
