/*
 * Lets the egg be carried and completes once it is taken, with the watching left to
 * CarriedItemStep.
 */
#include "game/levels/temple/actor_temple_carry_egg.h"

#include "engine/graph/graph_port.h"
#include "game/objects/carriable.h"

namespace game {

void ActorTempleCarryEgg::describe(engine::TypeBuilder<ActorTempleCarryEgg>& t) {
  Exposed::Field(t, "Egg", &ActorTempleCarryEgg::Egg);
  DescribeQuest(t);
}

void ActorTempleCarryEgg::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("Egg", Egg);
}

void ActorTempleCarryEgg::CheckReferences() const { RequireComponent<Carriable>(Egg, "Egg"); }

TransitionPtr ActorTempleCarryEgg::OnStart() {
  // WatchTaken subscribes on the first start only, but returns the Carriable each time, so
  // carrying is enabled again on every start.
  WatchTaken(Egg, "Egg").SetCanBeCarried(true);
  return ActorAction::OnStart();
}

}  // namespace game
