#pragma once
// Tutorial step: pull the lever. On start, while the tutorial is not passed, it takes
// the tutorial canvas away and saves the tutorial as passed. Entering the lever's
// trigger turns the lever on; the step finishes when the lever has turned.
#include "game/levels/lever_step.h"

namespace game {

class IGameDataControl;

class ActorTriggerLever : public LeverStep {
 public:
  using Factory = engine::Factory<ActorTriggerLever>;

  engine::Ref<engine::SceneObject> TutorialCanvas;
  IGameDataControl* _gameDataControl = nullptr;

  std::string name() const override { return "ActorTriggerLever"; }
  TransitionPtr OnStart() override;

  static void describe(engine::TypeBuilder<ActorTriggerLever>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
