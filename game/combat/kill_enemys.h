#pragma once
// Runs its children; the Space key switches to SurviveBehaviours.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class KillEnemys : public ActorAction {
 public:
  using Factory = engine::Factory<KillEnemys>;
  static void describe(engine::TypeBuilder<KillEnemys>& t);

  std::string name() const override { return "KillEnemys"; }
  TransitionPtr Tick() override;

  engine::Ref<engine::SceneObject> inObject;

 private:
  bool completed = false;
};

}  // namespace game
