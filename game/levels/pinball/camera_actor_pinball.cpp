/*
 * Drives the follow camera's distance from the height of the puppet's body centre. Each tick reads
 * the camera's current distance, lets DistanceFor choose the next and writes it back, so the
 * distance is held in the camera and not in the step.
 */
#include "game/levels/pinball/camera_actor_pinball.h"

#include "engine/graph/graph_port.h"
#include "engine/render/follow_camera.h"
#include "game/actions/exposed.h"
#include "game/camera/camera_controller.h"
#include "game/puppet/i_player_control.h"

namespace game {

void CameraActorPinball::describe(engine::TypeBuilder<CameraActorPinball>& t) {
  t.inject("_cameraController", &CameraActorPinball::_cameraController);
  Exposed::Field(t, "inObject", &CameraActorPinball::inObject);
}

void CameraActorPinball::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr CameraActorPinball::OnStart() {
  completed = false;
  return ActorAction::OnStart();
}

float CameraActorPinball::DistanceFor(float y, float current) {
  float distance = current;
  // Later tests override earlier ones: a height of 4 sets 15 and then 20, while 3 stays at 15.
  if (y > 2) distance = 15;
  if (y > 3.5f) distance = 20;
  if (y < 2) distance = 10;
  return distance;
}

TransitionPtr CameraActorPinball::Tick() {
  engine::FollowCamera* framing = _cameraController ? _cameraController->virtualCamTranspose.get() : nullptr;
  if (framing) framing->cameraDistance = DistanceFor(Puppet().GetBodyCenter().y, framing->cameraDistance);
  return nullptr;
}

}  // namespace game
