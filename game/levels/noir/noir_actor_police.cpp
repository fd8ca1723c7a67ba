/*
 * Binds the step's object and flag to designer data and offers the object as an input port; the
 * behaviour itself is inline in the header.
 */
#include "game/levels/noir/noir_actor_police.h"

#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"

namespace game {

void NoirActorPolice::describe(engine::TypeBuilder<NoirActorPolice>& t) {
  Exposed::Field(t, "inObject", &NoirActorPolice::inObject);
  Exposed::Field(t, "completed", &NoirActorPolice::completed);
}

void NoirActorPolice::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

}  // namespace game
