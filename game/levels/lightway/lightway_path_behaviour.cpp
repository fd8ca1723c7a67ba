/*
 * Ties an event subscription to a behaviour's start and end, with _subscribed recording the
 * controller in use so that ending twice does no harm.
 */
#include "game/levels/lightway/lightway_path_behaviour.h"

#include "engine/graph/graph_port.h"
#include "game/levels/lightway/dissolver_controller.h"
#include "game/util/null_reference_error.h"

namespace game {

void LightwayPathBehaviour::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr LightwayPathBehaviour::OnStart() {
  changeTo.reset();
  // Dropping an earlier subscription first keeps a repeated start from subscribing twice.
  Unsubscribe();
  if (!_dissolverController) throw NullReferenceError(name() + ": no DissolverController in the level scene");
  WatchedEvent(*_dissolverController).subscribe(this, &LightwayPathBehaviour::OnWatchedEvent);
  _subscribed = _dissolverController;
  return ActorAction::OnStart();
}

void LightwayPathBehaviour::Unsubscribe() {
  // WatchedEvent must give the same event here as in OnStart.
  if (_subscribed) WatchedEvent(*_subscribed).unsubscribe(this, &LightwayPathBehaviour::OnWatchedEvent);
  _subscribed = nullptr;
}

TransitionPtr LightwayPathBehaviour::OnEnd() {
  Unsubscribe();
  return ActorAction::OnEnd();
}

}  // namespace game
