/*
 * Polls the puppet's fall in each Tick and puts a falling puppet back at inObject, knocked out.
 * Its Tick returns no transition, so it does not end the step.
 */
#include "game/levels/actor_check_border.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/actions/i_actor_locomotion.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorCheckBorder::describe(engine::TypeBuilder<ActorCheckBorder>& t) {
  Exposed::Field(t, "inObject", &ActorCheckBorder::inObject);
}

void ActorCheckBorder::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorCheckBorder::Tick() {
  const float falling = _actorLocomotion ? _actorLocomotion->OnFallingTime() : 0.0f;
  engine::Log::info("FallingTime: {0}", falling);
  IPlayerControl& puppet = Puppet();
  // Both tests must pass: a long fall time alone does nothing unless the vertical speed is also
  // below kDropSpeed.
  if (falling > kFallingAfter && puppet.Velocity().y < kDropSpeed) {
    puppet.KnockOut(std::numeric_limits<float>::infinity());
    if (inObject) puppet.SetBodyCenter(inObject->transform().position());
  }
  return nullptr;
}

}  // namespace game
