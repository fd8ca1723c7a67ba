/*
 * Moves the puppet from inside physics trigger events, not from a tick. OnStart subscribes once
 * and OnTriggerStay does the rest, so the step inherits its Tick unchanged.
 */
#include "game/levels/actor_fall_and_respawn.h"

#include "engine/core/log.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "game/actions/exposed.h"
#include "game/levels/respawn_puppet.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorFallAndRespawn::describe(engine::TypeBuilder<ActorFallAndRespawn>& t) {
  Exposed::Field(t, "FallTriger", &ActorFallAndRespawn::FallTriger);
  Exposed::Field(t, "RespawnPoint", &ActorFallAndRespawn::RespawnPoint);
}

void ActorFallAndRespawn::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("FallTriger", FallTriger);
  ports.input("RespawnPoint", RespawnPoint);
}

void ActorFallAndRespawn::CheckReferences() const {
  RequireComponent<engine::Collider>(FallTriger, "FallTriger");
  Require(RespawnPoint, "RespawnPoint");
}

TransitionPtr ActorFallAndRespawn::OnStart() {
  // _hooked is not cleared again, so a restart does not subscribe a second time and one event is
  // not counted twice.
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnTriggerStayEvent, this, &ActorFallAndRespawn::OnTriggerStay);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorFallAndRespawn::OnTriggerStay(engine::Collider& trigger) {
  // Stay events arrive for other triggers too, so the object itself is compared, not its name or
  // tag.
  if (!FallTriger || &trigger.object() != FallTriger.get() || !RespawnPoint) return;
  IPlayerControl& puppet = Puppet();
  // The fall knocked the puppet out for a long time: a respawn stands it up again.
  RespawnPuppet(puppet, RespawnPoint->transform().position());
  // Counts handled events, not falls: if the puppet is still in the volume for three events, this
  // adds 3.
  ++_respawns;
  engine::Log::info("ActorFallAndRespawn: the puppet fell off the level and is back at {0}", RespawnPoint->name());
}

}  // namespace game
