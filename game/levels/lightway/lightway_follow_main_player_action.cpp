/*
 * Steers a follower after the main player, replanning the path from scratch on each tick and
 * handing the hub a move vector before the children run.
 */
#include "game/levels/lightway/lightway_follow_main_player_action.h"

#include "game/actions/exposed.h"
#include "game/composition/players_manager.h"
#include "game/levels/lightway/lightway_scene_control.h"
#include "game/levels/lightway/lightway_steering.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void LightwayFollowMainPlayerAction::describe(engine::TypeBuilder<LightwayFollowMainPlayerAction>& t) {
  Exposed::Field(t, "inObject", &LightwayFollowMainPlayerAction::inObject);
  t.inject("_lightwaySceneControl", &LightwayFollowMainPlayerAction::_lightwaySceneControl);
  t.inject("_playersManager", &LightwayFollowMainPlayerAction::_playersManager);
}

TransitionPtr LightwayFollowMainPlayerAction::Tick() {
  IPlayerControl& hub = PuppetHub(*this);
  const IPlayerControl* main = _playersManager->mainPlayer.empty() ? nullptr : _playersManager->mainPlayer.front();
  // The self check must come before the path call: CalculatePathToMainPlayer throws when the
  // character is the main player.
  if (main && main != &hub) {
    const engine::NavPath path = _lightwaySceneControl->CalculatePathToMainPlayer(&hub);
    // OffsetToSecondCorner reads corners[1]; a shorter path sets no new move vector this tick.
    if (path.corners.size() >= 2) {
      // At exactly 1.5 the follower already stops.
      const bool far = engine::distance(hub.GetBodyCenter(), main->GetBodyCenter()) > kStopDistance;
      hub.SetMoveVector(far ? OffsetToSecondCorner(hub, path) : engine::Vector2::zero());
    }
  }
  return ActorAction::Tick();
}

}  // namespace game
