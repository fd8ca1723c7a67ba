#pragma once
// Pinball root step: pulls the camera back as the ball rises. Each tick, by the height
// of the puppet's body centre: above 2 the camera distance becomes 15, above 3.5 it
// becomes 20, below 2 it becomes 10 (exactly 2 keeps the distance). Never finishes.
#include "game/levels/level_step.h"

namespace game {

class CameraController;

class CameraActorPinball : public LevelStep {
 public:
  using Factory = engine::Factory<CameraActorPinball>;
  static void describe(engine::TypeBuilder<CameraActorPinball>& t);

  std::string name() const override { return "CameraActorPinball"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  // The distance for a body centre at height `y`, given the current one.
  static float DistanceFor(float y, float current);

  CameraController* _cameraController = nullptr;
  engine::Ref<engine::SceneObject> inObject;  // not read
  bool completed = false;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
