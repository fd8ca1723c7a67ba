#pragma once
// Replay step: pull the lever. On start the bridge (`Platform`) turns to (0, 180, 0)
// over 2 s; entering the lever's trigger turns the lever on, and the step finishes when
// the lever has turned.
#include "game/levels/lever_step.h"

namespace game {

class ActorTriggerLeverNonTutorial : public LeverStep {
 public:
  using Factory = engine::Factory<ActorTriggerLeverNonTutorial>;
  static constexpr float kTurnSeconds = 2;

  engine::Ref<engine::SceneObject> Platform;

  std::string name() const override { return "ActorTriggerLeverNonTutorial"; }
  TransitionPtr OnStart() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTriggerLeverNonTutorial>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
