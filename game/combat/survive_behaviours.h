#pragma once
// Runs its children; the Space key switches to KillEnemys.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class SurviveBehaviours : public ActorAction {
 public:
  using Factory = engine::Factory<SurviveBehaviours>;
  static void describe(engine::TypeBuilder<SurviveBehaviours>& t);

  std::string name() const override { return "SurviveBehaviours"; }
  TransitionPtr Tick() override;

  engine::Ref<engine::SceneObject> inObject;

 private:
  bool completed = false;
};

}  // namespace game
