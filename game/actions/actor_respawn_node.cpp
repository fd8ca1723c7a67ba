/*
 * Exposes inObject as a field and as an input port, added after the ports of the base action.
 */
#include "game/actions/actor_respawn_node.h"

#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"

namespace game {

void ActorRespawnNode::describe(engine::TypeBuilder<ActorRespawnNode>& t) {
  Exposed::Field(t, "inObject", &ActorRespawnNode::inObject);
}

void ActorRespawnNode::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

}  // namespace game
