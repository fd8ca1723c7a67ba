/*
 * Steers a follower to the finish by replanning from its current body centre on each tick, so a
 * follower pushed off its course gets a fresh path on the next one.
 */
#include "game/levels/lightway/lightway_move_by_known_path_action.h"

#include "game/actions/exposed.h"
#include "game/levels/lightway/lightway_scene_control.h"
#include "game/levels/lightway/lightway_steering.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void LightwayMoveByKnownPathAction::describe(engine::TypeBuilder<LightwayMoveByKnownPathAction>& t) {
  Exposed::Field(t, "inObject", &LightwayMoveByKnownPathAction::inObject);
  t.inject("_lightwaySceneControl", &LightwayMoveByKnownPathAction::_lightwaySceneControl);
}

TransitionPtr LightwayMoveByKnownPathAction::Tick() {
  IPlayerControl& hub = PuppetHub(*this);
  const engine::NavPath path = _lightwaySceneControl->CalculatePathToFinish(&hub);
  // The size test guards the read of corners[1]; otherwise no new move vector is set.
  if (path.corners.size() >= 2) hub.SetMoveVector(OffsetToSecondCorner(hub, path));
  return ActorAction::Tick();
}

}  // namespace game
