/*
 * Runs the children until the base class has stored a change in changeTo. Unlike its two siblings
 * it never asks for the race order and waits for OnEndsRollBack instead of OnStartUnroll, so the
 * event is its own sole reason to change.
 */
#include "game/levels/lightway/lightway_knows_where_to_go_behaviour.h"

#include "game/actions/change_to.h"
#include "game/levels/lightway/dissolver_controller.h"
#include "game/levels/lightway/lightway_dont_know_where_to_go_behaviour.h"

namespace game {

engine::Event<>& LightwayKnowsWhereToGoBehaviour::WatchedEvent(DissolverController& dissolver) const {
  return dissolver.OnEndsRollBack;
}

TransitionPtr LightwayKnowsWhereToGoBehaviour::ChangeOnEvent() const {
  return ChangeTo::Make<LightwayDontKnowWhereToGoBehaviour>("Path dissolved");
}

TransitionPtr LightwayKnowsWhereToGoBehaviour::OnStart() {
  completed = false;
  return LightwayPathBehaviour::OnStart();
}

TransitionPtr LightwayKnowsWhereToGoBehaviour::Tick() {
  if (changeTo) return changeTo;
  return ActorAction::Tick();
}

}  // namespace game
