#include "game/levels/pinball/actor_symbols_pin.h"

#include "game/puppet/i_player_control.h"

namespace game {

void ActorSymbolsPin::describe(engine::TypeBuilder<ActorSymbolsPin>& t) {
  DescribeStep(t);
  Exposed::Field(t, "_symbols", &ActorSymbolsPin::_symbols);
}

TransitionPtr ActorSymbolsPin::OnStart() {
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnObjectPickedEvent, this, &ActorSymbolsPin::OnPicked);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorSymbolsPin::OnPicked(const PickedData&) {
  // Two pick-ups may come between ticks: the count is reached, not met exactly.
  if (++_counter >= kSymbols) completed = true;
}

}  // namespace game
