#pragma once
// Camera framing while a step waits: on start it sets the virtual camera's framing
// distance and tracked-object offset and remembers the camera's local rotation; every
// tick it turns the camera to that rotation plus `cameraRotation` (Euler degrees, per
// component). It never completes, so its children do not run; the framing stays after
// it ends.
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/actions/actor_action.h"

namespace game {

class CameraController;

class ActorCameraSettings : public ActorAction {
 public:
  using Factory = engine::Factory<ActorCameraSettings>;

  engine::Ref<engine::SceneObject> inObject;
  engine::Vector3 cameraRotation{};
  engine::Vector3 trackedObjectOffset{};
  float cameraDistance = 10;
  CameraController* _cameraController = nullptr;

  std::string name() const override { return "Actor Camera Settings"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  static void describe(engine::TypeBuilder<ActorCameraSettings>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  engine::Quaternion localRotation = engine::Quaternion::identity();
  bool completed = false;
};

}  // namespace game
