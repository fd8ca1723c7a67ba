/*
 * Holds the actor's agent and the autoNavigation setting and keeps the two in step. SetAgent and
 * SetAutoNavigation may come in either order, because both end by applying the setting to the
 * agent.
 */
#include "game/actions/actor_navigation.h"

#include "engine/navigation/nav_path.h"

namespace game {

void ActorNavigation::describe(engine::TypeBuilder<ActorNavigation>& t) {
  t.field("_navMeshAgent", &ActorNavigation::_navMeshAgent);
  t.field("autoNavigation", &ActorNavigation::autoNavigation);
}

void ActorNavigation::SetAgent(engine::NavMeshAgent* meshAgent) {
  _navMeshAgent = meshAgent;
  ApplyAutoNavigation();
}

bool ActorNavigation::CalculatePath(engine::Vector3 targetPosition, engine::NavPath& path) {
  engine::NavMeshAgent* agent = _navMeshAgent.get();
  if (!agent) {
    // Clearing keeps an earlier result in a reused path object from passing for a new one.
    path.clear();
    return false;
  }
  return agent->calculatePath(targetPosition, path);
}

void ActorNavigation::SetAutoNavigation(bool value) {
  autoNavigation = value;
  ApplyAutoNavigation();
}

// Writing the public autoNavigation field directly does not reach the agent until this runs.
void ActorNavigation::ApplyAutoNavigation() {
  if (engine::NavMeshAgent* agent = _navMeshAgent.get()) {
    agent->updatePosition = autoNavigation;
    agent->updateRotation = autoNavigation;
  }
}

void ActorNavigation::NavigateTo(engine::Vector3 position) {
  if (engine::NavMeshAgent* agent = _navMeshAgent.get()) agent->setDestination(position);
}

}  // namespace game
