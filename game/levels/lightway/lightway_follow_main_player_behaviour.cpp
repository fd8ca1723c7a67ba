/*
 * Runs the children for as long as the race order puts this follower behind the main player. Its
 * two ways out are the change stored by the base class when OnStartUnroll is raised, and the order
 * test in Tick, which is reached while no change is pending.
 */
#include "game/levels/lightway/lightway_follow_main_player_behaviour.h"

#include "game/actions/change_to.h"
#include "game/levels/lightway/dissolver_controller.h"
#include "game/levels/lightway/lightway_dont_know_where_to_go_behaviour.h"
#include "game/levels/lightway/lightway_knows_where_to_go_behaviour.h"
#include "game/levels/lightway/lightway_scene_control.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void LightwayFollowMainPlayerBehaviour::describe(engine::TypeBuilder<LightwayFollowMainPlayerBehaviour>& t) {
  describeShared(t);
  t.inject("_lightwaySceneControl", &LightwayFollowMainPlayerBehaviour::_lightwaySceneControl);
}

engine::Event<>& LightwayFollowMainPlayerBehaviour::WatchedEvent(DissolverController& dissolver) const {
  return dissolver.OnStartUnroll;
}

TransitionPtr LightwayFollowMainPlayerBehaviour::ChangeOnEvent() const {
  return ChangeTo::Make<LightwayKnowsWhereToGoBehaviour>("Knows where to go");
}

TransitionPtr LightwayFollowMainPlayerBehaviour::Tick() {
  if (changeTo) return changeTo;
  // The test is also false for a follower missing from the order, so a tick before the first order
  // exists leaves for LightwayDontKnowWhereToGoBehaviour.
  if (_lightwaySceneControl->IsBehindMainPlayer(&PuppetHub(*this))) return ActorAction::Tick();
  return ChangeTo::Make<LightwayDontKnowWhereToGoBehaviour>("Ahead of player and path dissolved");
}

}  // namespace game
