/*
 * Counts picked letters and ends the step at five. OnStart resets the count, so a restart asks for
 * all five again; OnPicked adds to it and the following Tick gives the transition.
 */
#include "game/levels/runner/actor_serfer_pick_letters.h"

#include "engine/core/log.h"
#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/levels/runner/runner_pickups.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorSerferPickLetters::describe(engine::TypeBuilder<ActorSerferPickLetters>& t) {
  Exposed::Field(t, "inObject", &ActorSerferPickLetters::inObject);
  Exposed::Field(t, "QuestText", &ActorSerferPickLetters::QuestText);
  Exposed::Field(t, "QuestIcon", &ActorSerferPickLetters::QuestIcon);
}

void ActorSerferPickLetters::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorSerferPickLetters::OnStart() {
  n = 0;
  // The reset above runs at every start, the subscription only at the first, so that one letter
  // never adds two.
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnObjectPickedEvent, this, &ActorSerferPickLetters::OnPicked);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorSerferPickLetters::OnPicked(const PickedData& picked) {
  if (PickedAttribute(picked) != "Letter") return;
  ++n;
  engine::Log::info("Letter + " + std::to_string(n));
}

TransitionPtr ActorSerferPickLetters::Tick() {
  // Several letters can be picked between two ticks, taking the count from 4 to 6, hence the
  // comparison with at least five.
  if (n >= kLetters) return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
  return nullptr;
}

}  // namespace game
