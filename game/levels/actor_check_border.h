#pragma once
// A general step that watches for a fall off the border: each tick it logs
// "FallingTime: " and the actor's falling time; once the puppet has been falling for
// more than 0.3 s and drops faster than 1 unit/s, it is knocked out for good and its
// body centre put at `inObject`. It never finishes and runs no children.
#include "game/levels/level_step.h"

namespace game {

class ActorCheckBorder : public LevelStep {
 public:
  using Factory = engine::Factory<ActorCheckBorder>;
  static constexpr float kFallingAfter = 0.3f;
  static constexpr float kDropSpeed = -1;

  engine::Ref<engine::SceneObject> inObject;

  std::string name() const override { return "ActorCheckBorder"; }
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  static void describe(engine::TypeBuilder<ActorCheckBorder>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
