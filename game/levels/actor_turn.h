#pragma once
// Step: turn around. Finishes once the puppet's view has turned more than 150 degrees
// from where it looked when the step started. It runs no children.
#include "engine/math/vector3.h"
#include "game/levels/level_step.h"
#include "game/util/not_implemented_error.h"

namespace game {

class ActorTurn : public LevelStep {
 public:
  using Factory = engine::Factory<ActorTurn>;
  static constexpr float kTurnDegrees = 150;

  std::string name() const override { return "Actor Turn"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { throw NotImplementedError(); }
  TransitionPtr OnResume() override { throw NotImplementedError(); }

  static void describe(engine::TypeBuilder<ActorTurn>&) {}

 private:
  engine::Vector3 _startView{};
};

}  // namespace game
