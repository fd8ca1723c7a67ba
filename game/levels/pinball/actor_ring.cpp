/*
 * Lets a trigger event set `completed`; the ticking is left to the base pinball step.
 */
#include "game/levels/pinball/actor_ring.h"

#include "engine/physics/collider.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorRing::describe(engine::TypeBuilder<ActorRing>& t) {
  DescribeStep(t);
}

TransitionPtr ActorRing::OnStart() {
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorRing::OnTrigger);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorRing::OnTrigger(engine::Collider& trigger) {
  // The tag decides, not a particular object, and the handler does not check whether the step is
  // running.
  if (trigger.object().compareTag("PinRing")) completed = true;
}

}  // namespace game
