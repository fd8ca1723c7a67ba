/*
 * Remembers where the body was at the start and compares position and view with it on each tick.
 * Once both tests pass, the completion flag stays set until the next start.
 */
#include "game/levels/actor_run_while_holding.h"

#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/actions/i_actor.h"
#include "game/puppet/i_player_control.h"
#include "game/services/analytics_controller.h"

namespace game {

void ActorRunWhileHolding::describe(engine::TypeBuilder<ActorRunWhileHolding>& t) {
  Exposed::Field(t, "inObject", &ActorRunWhileHolding::inObject);
  Exposed::Field(t, "QuestText", &ActorRunWhileHolding::QuestText);
  Exposed::Field(t, "QuestIcon", &ActorRunWhileHolding::QuestIcon);
  t.inject("_analyticsController", &ActorRunWhileHolding::_analyticsController, true);
}

TransitionPtr ActorRunWhileHolding::OnStart() {
  completed = false;
  _start = _actor->GetPlayerControl()->GetBodyCenter();
  return ActorAction::OnStart();
}

TransitionPtr ActorRunWhileHolding::Tick() {
  IPlayerControl* puppet = _actor->GetPlayerControl();
  // Both tests must hold on the same tick. The distance is a straight line from the start, not the
  // path walked: 0.6 away while looking 90 degrees aside keeps waiting, and turning to 40 degrees
  // then finishes.
  if (!completed && engine::distance(puppet->GetBodyCenter(), _start) > 0.5f &&
      engine::angle(puppet->GetViewVector(), engine::Vector3::forward()) < 50.0f) {
    completed = true;
    if (_analyticsController) _analyticsController->TutorialPassed("01_movement");
  }
  if (!completed) return ActorAction::Tick();
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
}

}  // namespace game
