/*
 * Stores the view direction once at the start and compares the current one with it on each tick,
 * so turning back before the limit undoes the progress.
 */
#include "game/levels/actor_turn.h"

#include "game/actions/done.h"
#include "game/puppet/i_player_control.h"

namespace game {

TransitionPtr ActorTurn::OnStart() {
  _startView = Puppet().GetViewVector();
  return ActorAction::OnStart();
}

TransitionPtr ActorTurn::Tick() {
  // Exactly 150 degrees is not yet past.
  if (engine::angle(_startView, Puppet().GetViewVector()) > kTurnDegrees)
    return std::make_shared<Done>(TypeKey::OfInstance(*this), "Because");
  return nullptr;
}

}  // namespace game
