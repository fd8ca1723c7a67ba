#pragma once
// Holds its place in a bot's graph: it runs its children only once `completed` is set,
// and nothing sets it.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class ChaseEnemy : public ActorAction {
 public:
  using Factory = engine::Factory<ChaseEnemy>;
  static void describe(engine::TypeBuilder<ChaseEnemy>& t);

  std::string name() const override { return "ChaseEnemy"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  engine::Ref<engine::SceneObject> inObject;

 private:
  bool completed = false;
};

}  // namespace game
