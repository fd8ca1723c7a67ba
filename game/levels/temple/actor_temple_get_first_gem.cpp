/*
 * Lets the first gem be carried and completes once it is taken, through
 * CarriedItemStep::WatchTaken.
 */
#include "game/levels/temple/actor_temple_get_first_gem.h"

#include "engine/graph/graph_port.h"
#include "game/objects/carriable.h"

namespace game {

void ActorTempleGetFirstGem::describe(engine::TypeBuilder<ActorTempleGetFirstGem>& t) {
  Exposed::Field(t, "FirstGem", &ActorTempleGetFirstGem::FirstGem);
  Exposed::Field(t, "Torchlight", &ActorTempleGetFirstGem::Torchlight);
  DescribeQuest(t);
}

void ActorTempleGetFirstGem::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("FirstGem", FirstGem);
  ports.input("Torchlight", Torchlight);
}

// Torchlight is not checked, because nothing in the step reads it and it may stay unset.
void ActorTempleGetFirstGem::CheckReferences() const { RequireComponent<Carriable>(FirstGem, "FirstGem"); }

TransitionPtr ActorTempleGetFirstGem::OnStart() {
  // Carrying is enabled on every start, while the watch is added on the first one only.
  WatchTaken(FirstGem, "FirstGem").SetCanBeCarried(true);
  return ActorAction::OnStart();
}

}  // namespace game
