/*
 * Applies a camera framing when the step starts and then holds the camera at a fixed turn from its
 * starting rotation. OnStart has to run before Tick, since it records the rotation that each tick
 * builds on. The injected camera controller is required by both.
 */
#include "game/actions/actor_camera_settings.h"

#include "engine/core/scene_object.h"
#include "engine/graph/graph_port.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "game/actions/exposed.h"
#include "game/camera/camera_controller.h"
#include "game/util/null_reference_error.h"

namespace game {

void ActorCameraSettings::describe(engine::TypeBuilder<ActorCameraSettings>& t) {
  Exposed::Field(t, "inObject", &ActorCameraSettings::inObject);
  Exposed::Field(t, "cameraRotation", &ActorCameraSettings::cameraRotation);
  Exposed::Field(t, "trackedObjectOffset", &ActorCameraSettings::trackedObjectOffset);
  Exposed::Field(t, "cameraDistance", &ActorCameraSettings::cameraDistance);
  t.inject("_cameraController", &ActorCameraSettings::_cameraController);
}

void ActorCameraSettings::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorCameraSettings::OnStart() {
  engine::Camera* camera = _cameraController->Camera.get();
  // This check comes before the framing is touched, so a failed start leaves the virtual camera as
  // it was.
  if (!camera) throw NullReferenceError(Where() + ": the camera controller has no Camera");
  localRotation = camera->transform().localRotation();
  if (engine::FollowCamera* framing = _cameraController->virtualCamTranspose.get()) {
    framing->cameraDistance = cameraDistance;
    framing->trackedObjectOffset = trackedObjectOffset;
  }
  completed = false;
  return ActorAction::OnStart();
}

TransitionPtr ActorCameraSettings::Tick() {
  // The sum starts from the remembered rotation, not the current one, so the turn does not build
  // up: 10 degrees at the start plus 5 gives 15 on each tick.
  if (engine::Camera* camera = _cameraController->Camera.get())
    camera->transform().setRotation(engine::Quaternion::fromEuler(localRotation.euler() + cameraRotation));
  if (!completed) return nullptr;
  return ActorAction::Tick();
}

}  // namespace game
