#pragma once
// Step: push the hinged door open. On start the door's rigid body stops being
// kinematic; the step finishes once the door's local Euler y angle reaches 200 degrees
// (author the door at 180, hinged to swing toward increasing yaw). Each tick logs
// "ROT: " and the y component of the door's local rotation.
#include "game/levels/level_step.h"

namespace game {

class ActorOpenTheDoor : public LevelStep {
 public:
  using Factory = engine::Factory<ActorOpenTheDoor>;
  static constexpr float kOpenDegrees = 200;

  engine::Ref<engine::SceneObject> Door;

  std::string name() const override { return "ActorOpenTheDoor"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorOpenTheDoor>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
