/*
 * Turns a trigger-enter event of the puppet into a flag that Tick reads. The event is hooked on
 * the first start only, and the flag is cleared on each start.
 */
#include "game/levels/actor_spawned.h"

#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorSpawned::describe(engine::TypeBuilder<ActorSpawned>& t) { Exposed::Field(t, "inObject", &ActorSpawned::inObject); }

void ActorSpawned::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorSpawned::OnStart() {
  completed = false;
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorSpawned::OnTrigger);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorSpawned::OnTrigger(engine::Collider& trigger) {
  // Matching goes by tag, so one of several triggers with this tag is enough and inObject has no
  // say.
  if (trigger.object().tag() == "ArrowTrigger") completed = true;
}

TransitionPtr ActorSpawned::Tick() {
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Pass");
  // Returns null instead of calling the base tick, which is why children do not run.
  return nullptr;
}

}  // namespace game
