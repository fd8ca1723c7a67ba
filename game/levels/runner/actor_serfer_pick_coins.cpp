/*
 * Counts the coins the puppet picks up and ends the step once there are enough. The pick event
 * feeds OnPicked, which filters by attribute, and Tick compares the total with the target.
 */
#include "game/levels/runner/actor_serfer_pick_coins.h"

#include "engine/core/log.h"
#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/levels/runner/runner_pickups.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorSerferPickCoins::describe(engine::TypeBuilder<ActorSerferPickCoins>& t) {
  Exposed::Field(t, "inObject", &ActorSerferPickCoins::inObject);
  Exposed::Field(t, "QuestText", &ActorSerferPickCoins::QuestText);
  Exposed::Field(t, "QuestIcon", &ActorSerferPickCoins::QuestIcon);
  Exposed::Field(t, "count", &ActorSerferPickCoins::count);
}

void ActorSerferPickCoins::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorSerferPickCoins::OnStart() {
  // Subscribed once only, or a restart would make each coin count double.
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnObjectPickedEvent, this, &ActorSerferPickCoins::OnPicked);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorSerferPickCoins::OnPicked(const PickedData& picked) {
  // An object without a PickableResource yields an empty attribute and is passed over.
  if (PickedAttribute(picked) == "Coin") ++n;
}

TransitionPtr ActorSerferPickCoins::Tick() {
  engine::Log::info("N: " + std::to_string(n));
  // `count` is a float: 2.5 takes three coins, and 0 finishes the step on its first tick.
  if (static_cast<float>(n) >= count) return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
  return nullptr;
}

}  // namespace game
