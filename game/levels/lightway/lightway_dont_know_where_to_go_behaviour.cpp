/*
 * Runs one state of a follower, left either through an event or through a test made on each tick.
 * The base class subscribes to the event that WatchedEvent picks and stores the result of
 * ChangeOnEvent in changeTo; Tick returns that first, then tests the race order, then runs the
 * children.
 */
#include "game/levels/lightway/lightway_dont_know_where_to_go_behaviour.h"

#include "game/actions/change_to.h"
#include "game/levels/lightway/dissolver_controller.h"
#include "game/levels/lightway/lightway_follow_main_player_behaviour.h"
#include "game/levels/lightway/lightway_knows_where_to_go_behaviour.h"
#include "game/levels/lightway/lightway_scene_control.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void LightwayDontKnowWhereToGoBehaviour::describe(engine::TypeBuilder<LightwayDontKnowWhereToGoBehaviour>& t) {
  describeShared(t);
  t.inject("_lightwaySceneControl", &LightwayDontKnowWhereToGoBehaviour::_lightwaySceneControl);
}

engine::Event<>& LightwayDontKnowWhereToGoBehaviour::WatchedEvent(DissolverController& dissolver) const {
  return dissolver.OnStartUnroll;
}

TransitionPtr LightwayDontKnowWhereToGoBehaviour::ChangeOnEvent() const {
  return ChangeTo::Make<LightwayKnowsWhereToGoBehaviour>("Path unrolled");
}

TransitionPtr LightwayDontKnowWhereToGoBehaviour::Tick() {
  // The event outranks the order test, so a follower that has also fallen behind still goes
  // straight to LightwayKnowsWhereToGoBehaviour.
  if (changeTo) return changeTo;
  if (_lightwaySceneControl->IsBehindMainPlayer(&PuppetHub(*this)))
    return ChangeTo::Make<LightwayFollowMainPlayerBehaviour>("Follow main player");
  return ActorAction::Tick();
}

}  // namespace game
