#pragma once
// A follower that is ahead of the main player while the light path is hidden: it runs
// its children (LightwayStopMoving: it waits). When the follower falls behind the main
// player it changes to LightwayFollowMainPlayerBehaviour ("Follow main player"); when
// the path starts to unroll, to LightwayKnowsWhereToGoBehaviour ("Path unrolled").
#include "game/levels/lightway/lightway_path_behaviour.h"

namespace game {

class LightwaySceneControl;

class LightwayDontKnowWhereToGoBehaviour : public LightwayPathBehaviour {
 public:
  using Factory = engine::Factory<LightwayDontKnowWhereToGoBehaviour>;
  static void describe(engine::TypeBuilder<LightwayDontKnowWhereToGoBehaviour>& t);

  std::string name() const override { return "LightwayDontKnowWhereToGoBehaviour"; }
  TransitionPtr Tick() override;

  LightwaySceneControl* _lightwaySceneControl = nullptr;

 protected:
  engine::Event<>& WatchedEvent(DissolverController& dissolver) const override;
  TransitionPtr ChangeOnEvent() const override;
};

}  // namespace game
