#pragma once
// A follower while the light path is shown: it runs its children
// (LightwayMoveByKnownPathAction: it walks for the gem). When the path has rolled back
// it changes to LightwayDontKnowWhereToGoBehaviour ("Path dissolved").
#include "game/levels/lightway/lightway_path_behaviour.h"

namespace game {

class LightwayKnowsWhereToGoBehaviour : public LightwayPathBehaviour {
 public:
  using Factory = engine::Factory<LightwayKnowsWhereToGoBehaviour>;
  static void describe(engine::TypeBuilder<LightwayKnowsWhereToGoBehaviour>& t) { describeShared(t); }

  std::string name() const override { return "LightwayKnowsWhereToGoBehaviour"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  bool completed = false;

 protected:
  engine::Event<>& WatchedEvent(DissolverController& dissolver) const override;
  TransitionPtr ChangeOnEvent() const override;
};

}  // namespace game
