#pragma once
// A follower waiting: on start its move vector goes to zero; then it only runs its
// children.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class LightwayStopMoving : public ActorAction {
 public:
  using Factory = engine::Factory<LightwayStopMoving>;
  static void describe(engine::TypeBuilder<LightwayStopMoving>& t);

  std::string name() const override { return "LightwayStopMoving"; }
  TransitionPtr OnStart() override;

  engine::Ref<engine::SceneObject> inObject;
  bool completed = false;
};

}  // namespace game
