#pragma once
// A follower trailing the main player: each tick it plans the navigation path to the
// main player and, while the two body centres are more than 1.5 apart, steers at the
// path's second corner; closer than that it stands still. Then it runs its children.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class LightwaySceneControl;
class PlayersManager;

class LightwayFollowMainPlayerAction : public ActorAction {
 public:
  using Factory = engine::Factory<LightwayFollowMainPlayerAction>;
  static void describe(engine::TypeBuilder<LightwayFollowMainPlayerAction>& t);

  static constexpr float kStopDistance = 1.5f;

  std::string name() const override { return "LightwayFollowMainPlayerAction"; }
  TransitionPtr Tick() override;

  LightwaySceneControl* _lightwaySceneControl = nullptr;
  PlayersManager* _playersManager = nullptr;
  engine::Ref<engine::SceneObject> inObject;
  bool completed = false;
};

}  // namespace game
