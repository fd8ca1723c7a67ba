#pragma once
// A follower that is behind the main player while the light path is hidden: it runs
// its children (LightwayFollowMainPlayerAction: it trails the player). When it gets
// ahead it changes to LightwayDontKnowWhereToGoBehaviour ("Ahead of player and path
// dissolved"); when the path starts to unroll, to LightwayKnowsWhereToGoBehaviour
// ("Knows where to go").
#include "game/levels/lightway/lightway_path_behaviour.h"

namespace game {

class LightwaySceneControl;

class LightwayFollowMainPlayerBehaviour : public LightwayPathBehaviour {
 public:
  using Factory = engine::Factory<LightwayFollowMainPlayerBehaviour>;
  static void describe(engine::TypeBuilder<LightwayFollowMainPlayerBehaviour>& t);

  std::string name() const override { return "LightwayFollowMainPlayerBehaviour"; }
  TransitionPtr Tick() override;

  LightwaySceneControl* _lightwaySceneControl = nullptr;

 protected:
  engine::Event<>& WatchedEvent(DissolverController& dissolver) const override;
  TransitionPtr ChangeOnEvent() const override;
};

}  // namespace game
