/*
 * Ties completion to the lever's TurnedOn event for the length of a run: OnStart subscribes and
 * OnEnd unsubscribes.
 */
#include "game/levels/temple/actor_temple_first_lever.h"

#include "engine/graph/graph_port.h"
#include "game/levels/temple/temple_lever.h"

namespace game {

void ActorTempleFirstLever::describe(engine::TypeBuilder<ActorTempleFirstLever>& t) {
  Exposed::Field(t, "TempleLever", &ActorTempleFirstLever::TempleLever);
  DescribeQuest(t);
}

void ActorTempleFirstLever::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("TempleLever", TempleLever);
}

void ActorTempleFirstLever::CheckReferences() const { RequireComponent<game::TempleLever>(TempleLever, "TempleLever"); }

TransitionPtr ActorTempleFirstLever::OnStart() {
  // There is no Begin guard here: every start clears the flag and subscribes anew, so OnEnd has to
  // undo the subscription.
  completed = false;
  auto& lever = RequireComponent<game::TempleLever>(TempleLever, "TempleLever");
  CompleteOn(&lever, lever.TurnedOn);
  return ActorAction::OnStart();
}

TransitionPtr ActorTempleFirstLever::OnEnd() {
  // An unset object or one without the component leaves nothing to unsubscribe, and the step still
  // ends normally.
  if (auto* lever = TempleLever ? TempleLever->getComponent<game::TempleLever>() : nullptr)
    StopCompletingOn(lever->TurnedOn);
  return ActorAction::OnEnd();
}

}  // namespace game
