#pragma once
// A follower walking for the gem: each tick it plans the navigation path from its body
// centre to the finish and steers at the path's second corner (the horizontal offset,
// not normalised), then runs its children. It never completes by itself.
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/actions/actor_action.h"

namespace game {

class LightwaySceneControl;

class LightwayMoveByKnownPathAction : public ActorAction {
 public:
  using Factory = engine::Factory<LightwayMoveByKnownPathAction>;
  static void describe(engine::TypeBuilder<LightwayMoveByKnownPathAction>& t);

  std::string name() const override { return "LightwayMoveByKnownPathAction"; }
  TransitionPtr Tick() override;

  LightwaySceneControl* _lightwaySceneControl = nullptr;
  engine::Ref<engine::SceneObject> inObject;
  std::vector<engine::Vector3> _points;
  bool completed = false;
};

}  // namespace game
