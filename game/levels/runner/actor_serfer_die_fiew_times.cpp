/*
 * Waits until the puppet has been knocked out four times. OnStart sets the count to zero and
 * subscribes to the knock-out event, the handler only adds one, and the next Tick turns a full
 * count into the "Done" transition.
 */
#include "game/levels/runner/actor_serfer_die_fiew_times.h"

#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorSerferDieFiewTimes::describe(engine::TypeBuilder<ActorSerferDieFiewTimes>& t) {
  Exposed::Field(t, "inObject", &ActorSerferDieFiewTimes::inObject);
  Exposed::Field(t, "QuestText", &ActorSerferDieFiewTimes::QuestText);
  Exposed::Field(t, "QuestIcon", &ActorSerferDieFiewTimes::QuestIcon);
}

void ActorSerferDieFiewTimes::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorSerferDieFiewTimes::OnStart() {
  n = 0;
  // `_hooked` is not cleared on a restart: a second subscription would count each knock-out twice.
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerKnockedOutEvent, this, &ActorSerferDieFiewTimes::OnKnockedOut);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

TransitionPtr ActorSerferDieFiewTimes::Tick() {
  if (n >= kKnockOuts) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Done");
  return nullptr;
}

}  // namespace game
