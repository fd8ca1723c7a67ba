/*
 * Walks a guard from one patrol point to the next, taking turns with RelaxAction. OnStart picks
 * the point, Tick replans and steers towards it, and arrival hands over to the pause, which
 * changes back here for the next leg. The index `i` is the state that carries the patrol on, so it
 * must not be reset between legs.
 */
#include "game/levels/robbery/guard_action.h"

#include "engine/core/content_error.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/core/transform.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_port.h"
#include "engine/navigation/navigation.h"
#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/composition/locators_array.h"
#include "game/levels/robbery/relax_action.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void GuardAction::describe(engine::TypeBuilder<GuardAction>& t) {
  Exposed::Field(t, "movePoints", &GuardAction::movePoints);
}

void GuardAction::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("movePoints", movePoints);
}

engine::World& GuardAction::guardWorld() const { return PuppetHub(*this).transform().object().world(); }

TransitionPtr GuardAction::OnStart() {
  engine::SceneObject* points = movePoints.get();
  _movePoints = points ? points->getComponent<LocatorsArray>() : nullptr;
  // The two cases, no LocatorsArray and an empty one, end the same way; past this check the modulo
  // below cannot divide by zero.
  if (!_movePoints || _movePoints->array.empty()) {
    // A guard that cannot patrol is bad content: the level's start fails (a headless run
    // ends with exit code 1), named on the guard graph's node.
    const engine::Graph* graph = NodeInstance ? NodeInstance->graph() : nullptr;
    const std::string message =
        (graph ? graph->where(NodeInstance, "movePoints") : std::string("GuardAction, field 'movePoints'")) +
        ": not a scene object with a LocatorsArray of points (set the graph parameter that feeds it)";
    // Reported to the world before the throw, so the message is recorded there whoever catches the
    // exception.
    guardWorld().reportContentError("the level cannot start: " + message);
    throw engine::ContentError(message);
  }
  // Steps first, then uses the index: with 3 points, legs starting from 0 go to 1, 2, 0, 1. With a
  // single point it stays 0.
  i = (i + 1) % static_cast<int32_t>(_movePoints->array.size());
  return ActorAction::OnStart();
}

// Gives the origin when there are no points or the chosen entry is empty. The modulo keeps the
// index in range even if the array has shrunk since the leg began.
engine::Vector3 GuardAction::Target() const {
  const LocatorsArray* points = _movePoints.get();
  if (!points || points->array.empty()) return {};
  const engine::SceneObject* point = points->array[static_cast<size_t>(i) % points->array.size()].get();
  return point ? point->transform().position() : engine::Vector3{};
}

TransitionPtr GuardAction::Tick() {
  IPlayerControl& guard = PuppetHub(*this);
  const engine::Vector3 center = guard.GetBodyCenter();
  const engine::Vector3 target = Target();
  engine::Navigation::of(guard.transform().object().world()).calculatePath(center, target, engine::kNavAllAreas, _path);
  // Corner 0 is the start of the path, so corner 1 is the next place to head for. With fewer than
  // two corners the guard keeps its previous move vector.
  if (_path.corners.size() > 1) {
    const engine::Vector3 offset = _path.corners[1] - center;
    // World x and z become the two move axes and height is dropped: an offset of (3, -1, 4) gives
    // (3, 4).
    guard.SetMoveVector({offset.x, offset.z});
  }
  // Measured in a straight line from the body centre, height included, not along the path.
  if (engine::distance(center, target) < kArrivalDistance) return ChangeTo::Make<RelaxAction>("reached the point");
  return ActorAction::Tick();
}

}  // namespace game
