/*
 * Holds one subscription to the puppet's trigger entries from start to end and publishes its
 * settings as exposed fields and ports. Start, end and the destructor all go through Unsubscribe,
 * so at most one puppet is tracked at a time.
 */
#include "game/levels/lightway/actor_lightway_dissolver.h"

#include "engine/core/component.h"
#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void ActorLightwayDissolver::describe(engine::TypeBuilder<ActorLightwayDissolver>& t) {
  Exposed::Field(t, "dissolver", &ActorLightwayDissolver::dissolver);
  Exposed::Field(t, "sphereMaskController", &ActorLightwayDissolver::sphereMaskController);
  Exposed::Field(t, "Radius", &ActorLightwayDissolver::Radius);
  Exposed::Field(t, "Bounces", &ActorLightwayDissolver::Bounces);
  Exposed::Field(t, "Time", &ActorLightwayDissolver::Time);
}

void ActorLightwayDissolver::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("dissolver", dissolver);
  ports.input("sphereMaskController", sphereMaskController);
}

TransitionPtr ActorLightwayDissolver::OnStart() {
  // A restart first lets go of the puppet from the previous run.
  Unsubscribe();
  IPlayerControl& hub = PuppetHub(*this);
  hub.PlayerOnTriggerEnterEvent.subscribe(this, &ActorLightwayDissolver::OnTriggerEnter);
  _puppet = &hub;
  // The interface pointer cannot tell whether the puppet still exists; this Ref to the same object
  // can.
  _puppetAlive = dynamic_cast<engine::Component*>(&hub);
  completed = false;
  return nullptr;
}

void ActorLightwayDissolver::Unsubscribe() {
  // Clearing both members afterwards makes a repeated call do nothing, as when the destructor
  // follows OnEnd.
  if (_puppet && _puppetAlive) _puppet->PlayerOnTriggerEnterEvent.unsubscribe(this, &ActorLightwayDissolver::OnTriggerEnter);
  _puppet = nullptr;
  _puppetAlive = nullptr;
}

TransitionPtr ActorLightwayDissolver::OnEnd() {
  Unsubscribe();
  return ActorAction::OnEnd();
}

}  // namespace game
