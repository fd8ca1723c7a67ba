/*
 * Exposes inObject both as a described field and as an input port.
 */
#include "game/combat/chill_and_observe_intention.h"

#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"

namespace game {

void ChillAndObserveIntention::describe(engine::TypeBuilder<ChillAndObserveIntention>& t) {
  Exposed::Field(t, "inObject", &ChillAndObserveIntention::inObject);
}

void ChillAndObserveIntention::declarePorts(engine::PortBuilder& ports) {
  // The base declares its own ports first; inObject is added to them.
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

}  // namespace game
