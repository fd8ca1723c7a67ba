#pragma once
// Holds its place in a bot's graph: it runs its children only once `completed` is set,
// and nothing sets it.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class AtackEnemy : public ActorAction {
 public:
  using Factory = engine::Factory<AtackEnemy>;
  static void describe(engine::TypeBuilder<AtackEnemy>& t);

  std::string name() const override { return "AtackEnemy"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  engine::Ref<engine::SceneObject> inObject;

 private:
  bool completed = false;
};

}  // namespace game
