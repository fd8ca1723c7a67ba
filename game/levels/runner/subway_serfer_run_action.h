#pragma once
// The tap runner's running state. On start the puppet becomes a purely animated figure
// for good: ragdoll off, its ragdoll animator on playing `animationName`, its animation
// followers off, and every joint and then every rigid body of it destroyed. A press on
// the left half of the screen (in the camera's viewport) switches one lane to the left,
// elsewhere one to the right.
#include <string>

#include "game/actions/actor_action.h"

namespace game {

class CameraController;

class SubwaySerferRunAction : public ActorAction {
 public:
  using Factory = engine::Factory<SubwaySerferRunAction>;
  static void describe(engine::TypeBuilder<SubwaySerferRunAction>& t);

  std::string name() const override { return "SubwaySerferRunAction"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  CameraController* _cameraController = nullptr;
  engine::Ref<engine::SceneObject> inObject;  // not read
  std::string animationName;
  float speed = 0;  // not read

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  bool completed = false;
};

}  // namespace game
