/*
 * Exposes the carrying arm's settings and input port, and sends nothing to the character's hub, so
 * the hand keeps the target and weight it has.
 */
#include "game/puppet/behaviours/actor_upper_body_ik_carry.h"

#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"

namespace game {

void ActorUpperBodyIKCarry::describe(engine::TypeBuilder<ActorUpperBodyIKCarry>& t) {
  Exposed::Field(t, "_upperBodySide", &ActorUpperBodyIKCarry::_upperBodySide);
  Exposed::Field(t, "inObject", &ActorUpperBodyIKCarry::inObject);
}

void ActorUpperBodyIKCarry::declarePorts(engine::PortBuilder& ports) {
  // The override adds to the base's ports; without this call those would not be declared.
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorUpperBodyIKCarry::OnSuspend() { return ActorAction::OnEnd(); }
TransitionPtr ActorUpperBodyIKCarry::OnResume() { return ActorAction::OnEnd(); }

}  // namespace game
