#pragma once
// A tile bot stands still for half a second, then looks at its tile again
// (MoveToSavePosition).
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class HoldAction : public ActorAction {
 public:
  using Factory = engine::Factory<HoldAction>;
  static void describe(engine::TypeBuilder<HoldAction>& t);

  static constexpr float kHoldSeconds = 0.5f;

  std::string name() const override { return "HoldAction"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  engine::Ref<engine::SceneObject> inObject;

 private:
  float _timer = 0;
  bool completed = false;
};

}  // namespace game
